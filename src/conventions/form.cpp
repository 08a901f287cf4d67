#include "conventions/form.h"

#include "suite/saving.h"

namespace vorn {

Form::Form(Context& context, std::string identity, FileManager& primary, ActionTexts actionTexts)
    : Procedure(context, std::move(identity)), primary_(primary), actionTexts_(std::move(actionTexts)),
      asRead_(primary.buffer().values())
{
}

bool Form::applySecurity()
{
    if (!rights().mayWrite() || request() == Request::none || request() == Request::select)
        setRequest(Request::view);

    const TableRule rule = LEERSFL(context, table());
    if (rule.refused)
        return false;
    if (rule.hasFieldRules) {
        const std::string group = rule.byGroup ? WEX.GRUPO.text() : "";
        for (const SecuredField& field : securedFields())
            applyFieldRule(control(field.NOMBRECAMPO), LEERSFC(context, table(), field.NOMBRECAMPO, group));
    }
    return Procedure::applySecurity();
}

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
        setActionText("View Record");
    }
    return true;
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
    const Row entered = primary_.buffer().values();
    try {
        Transaction transaction = beginSave(db, GLO.CIAUSR);
        save();
        transaction.commit();
        context.history[table()] = primary_.buffer().values();
        reportSaved();
        return true;
    } catch (const SaveRefused& refusal) {
        reportRefusal(refusal);
    } catch (const SqlError& error) {
        reportWriteFailure(error);
    }
    primary_.buffer().setValues(entered);
    return false;
}

void Form::reportRefusal(const SaveRefused& refusal)
{
    throwMessage(ErrorMessage::saveRefused, refusal.what());
}

void Form::save()
{
    if (request() == Request::insert) {
        primary_.addRow();
    } else if (request() == Request::change) {
        primary_.rewriteRow(asRead_);
    } else {
        primary_.buffer().setValues(asRead_);
        primary_.deleteRow(asRead_);
    }
}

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
    if (response() != Response::completed)
        primary_.buffer().setValues(asRead_);
}

} // namespace vorn
