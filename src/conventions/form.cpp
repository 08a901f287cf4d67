/*
 * Runs an update form from its opening to the saved or abandoned row. applySecurity settles the
 * request first, turning it into a view where the right is lacking, and prepare, ask and takeOk
 * act on what remains. takeCompleted does the saving: prepareSave, then save within a transaction,
 * then the history that restoreField reads. asRead_, the buffer as the caller left it, is the old
 * row for changes and deletes, and is what kill puts back when nothing was completed.
 */
#include "conventions/form.h"

#include "suite/saving.h"

namespace vorn {

// The buffer must be filled before the form is constructed, because asRead_ is copied from it here
// and is not taken again later.
Form::Form(Context& context, std::string identity, FileManager& primary, ActionTexts actionTexts)
    : Procedure(context, std::move(identity)), primary_(primary), actionTexts_(std::move(actionTexts)),
      asRead_(primary.buffer().values())
{
}

namespace {

// The right that a request asks for, and the words for it.
struct Needed {
    bool held;
    const char* verb;
};

// Whatever is neither insert nor change counts as a deletion, so applySecurity sorts out none,
// select and view beforehand. tellOnlyViewing wants just the verb, and therefore passes empty
// rights.
Needed neededFor(Request request, const Rights& rights)
{
    if (request == Request::insert)
        return {rights.A_ADI, "adicionar"};
    if (request == Request::change)
        return {rights.A_MOD, "cambiar"};
    return {rights.A_BOR, "borrar"};
}

bool takesInput(const Control& control)
{
    const ControlKind kind = control->look.kind;
    return kind == ControlKind::entry || kind == ControlKind::spin || kind == ControlKind::dropList ||
        kind == ControlKind::checkBox;
}

} // namespace

bool Form::applySecurity()
{
    if (request() == Request::none || request() == Request::select) {
        setRequest(Request::view);
    } else if (request() != Request::view && !neededFor(request(), rights()).held) {
        // Kept because setRequest overwrites it, while prepare and ask still need to know what was
        // asked for.
        refusedRequest_ = request();
        setRequest(Request::view);
    }

    const TableRule rule = LEERSFL(context, table());
    if (rule.refused)
        return false;
    if (rule.hasFieldRules) {
        const std::string group = rule.byGroup ? WEX.GRUPO.text() : "";
        for (const SecuredField& field : securedFields())
            applyFieldRule(control(field.NOMBRECAMPO), LEERSFC(context, table(), field.NOMBRECAMPO, group));
    }
    // A view shows the row, and takes nothing that it would only drop.
    if (request() == Request::view) {
        for (Control* declared : model().controls()) {
            if (Control& control = *declared; takesInput(control))
                control->lock.disabled = true;
        }
    }
    // Comes last, as the base compares the request, by now final, with the rules that lock a
    // control on change.
    return Procedure::applySecurity();
}

// Entries on columns of another table are left out, since the rules are looked up under this
// form's table.
std::vector<SecuredField> Form::securedFields() const
{
    std::vector<SecuredField> fields;
    for (const Control* declared : model().controls()) {
        const Control& control = *declared;
        if (control->look.kind == ControlKind::entry && control->field &&
            control->field->column().table == table())
            fields.push_back({control->look.name, std::string(table())});
    }
    return fields;
}

void Form::applyFieldRule(Control& entry, const FieldRule& rule) const
{
    if (!rule.prompt.empty())
        entry->look.prompt = rule.prompt;
    if (rule.disabledOnChange && request() == Request::change)
        entry->lock.disabled = true;

    // The strongest rule wins: hidden before disabled, disabled before optional, optional before
    // required. A field marked both optional and required thus ends up not required, and one with
    // none of the four keeps the required state it was declared with.
    if (rule.hidden)
        entry->lock.hidden = true;
    else if (rule.disabled)
        entry->lock.disabled = true;
    else if (rule.optional || rule.required)
        entry->lock.required = !rule.optional;
}

bool Form::prepare()
{
    if (request() == Request::insert) {
        primeFields();
        setActionText(actionTexts_.insert);
    } else if (request() == Request::change) {
        setActionText(actionTexts_.change);
    } else if (request() == Request::view) {
        // What a new row would start with, rather than the row that the caller happens to hold.
        if (refusedRequest_ == Request::insert)
            primeFields();
        setActionText("View Record");
    }
    return true;
}

// Over the row that it shows, before the user can try anything there.
void Form::ask()
{
    if (refusedRequest_) {
        reset();
        redraw();
        tellOnlyViewing(*refusedRequest_);
    }
    Procedure::ask();
}

void Form::tellOnlyViewing(Request refused) const
{
    message(fmt::format("Solo puede consultar en esta ventana: el grupo de seguridad {} no tiene en {} el "
                        "permiso de {}. Quien administra los libros puede dárselo, con una fila de PERMISO "
                        "para {}.",
                WEX.GRUPO, identity(), neededFor(refused, {}).verb, identity()),
        "Revise", MessageIcon::information);
}

// A row that is to be deleted need not pass the checks of its fields.
void Form::takeOk()
{
    if (request() == Request::view)
        setResponse(Response::cancelled);
    else if (request() != Request::remove)
        Procedure::takeOk();
    else if (takeCompleted())
        setResponse(Response::completed);
}

bool Form::takeCompleted()
{
    if (!prepareSave())
        return false;
    // Taken after prepareSave, so its stamps are part of what a failed save gives back, while
    // whatever save itself changed in the buffer is dropped.
    const Row entered = primary_.buffer().values();
    try {
        Transaction transaction = beginSave(db, GLO.CIAUSR);
        save();
        transaction.commit();
        // Recorded only after the commit, so a save that fails leaves the history as it was.
        context.history[table()] = primary_.buffer().values();
        reportSaved();
        return true;
    } catch (const SaveRefused& refusal) {
        reportRefusal(refusal);
    } catch (const SqlError& error) {
        reportWriteFailure(error);
    }
    // Reached only through a catch, by which time leaving the try block has already destroyed the
    // transaction.
    primary_.buffer().setValues(entered);
    return false;
}

void Form::reportRefusal(const SaveRefused& refusal)
{
    tellRefusal(refusal);
}

void Form::save()
{
    if (request() == Request::insert) {
        primary_.addRow();
    } else if (request() == Request::change) {
        primary_.rewriteRow(asRead_);
    } else {
        // The fields are not checked on a delete, so anything typed into them is dropped before
        // the row goes.
        primary_.buffer().setValues(asRead_);
        primary_.deleteRow(asRead_);
    }
}

// Offers the value that the same column had in the row last recorded for this table. Empty when no
// row has been recorded yet, or when the field belongs to another table.
std::optional<Value> Form::restoreField(const Field& field) const
{
    const auto saved = context.history.find(table());
    if (saved == context.history.end() || field.column().table != table())
        return {};
    return saved->second[primary_.buffer().layout().position(field.column().name)];
}

void Form::kill()
{
    Procedure::kill();
    // After a completed save the buffer stays, since the caller finds the written row there.
    if (response() != Response::completed)
        primary_.buffer().setValues(asRead_);
}

} // namespace vorn
