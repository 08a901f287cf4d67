// The skeleton of an update form: one row of a table, inserted, changed, deleted or viewed as the caller
// asked.
#pragma once

#include "conventions/procedure.h"

namespace vorn {

// The caller leaves the row in the table's buffer, or for an insert what the new row starts with. Completed,
// the form leaves the row as written; otherwise the buffer as it found it. Opened with no request it only
// views; opened for what its own rights do not allow, it says so and only views.
class Form : public Procedure {
protected:
    struct ActionTexts {
        std::string insert;
        std::string change;
    };

    Form(Context& context, std::string identity, FileManager& primary, ActionTexts actionTexts);

    // Fills in a new row, before `prepare`.
    virtual void primeFields() = 0;
    // Stamps the row and makes the last checks; false keeps the form open.
    virtual bool prepareSave() { return true; }
    // Writes the row, inside the save's transaction: an override adds what must be kept or undone with it.
    // When it throws, the user is told why and finds the form as it was.
    virtual void save();
    // Once the transaction has been undone.
    virtual void reportRefusal(const SaveRefused& refusal);
    // Once the transaction has committed: tells the user what the save did besides writing the row.
    virtual void reportSaved() {}

    // Does the priming: an override calls it first.
    bool prepare() override;
    void ask() override;
    void kill() override;

private:
    bool applySecurity() override;
    std::vector<SecuredField> securedFields() const override;
    void takeOk() override;
    bool takeCompleted() override;
    std::optional<Value> restoreField(const Field& field) const override;

    std::string_view table() const { return primary_.buffer().layout().name; }
    void applyFieldRule(Control& entry, const FieldRule& rule) const;
    void tellOnlyViewing(Request refused) const;

    FileManager& primary_;
    const ActionTexts actionTexts_;
    const Row asRead_;
    std::optional<Request> refusedRequest_;
};

} // namespace vorn
