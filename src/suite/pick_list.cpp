#include "suite/pick_list.h"

#include "platform/runtime/text.h"

namespace vorn {
namespace {

class PickListWindow : public WindowManager {
public:
    PickListWindow(Context& context, std::string name, PickList list)
        : WindowManager(context, std::move(name)), list_(std::move(list)), rows_(*this, list_.file)
    {
        rows_.setOrder(list_.key);
        if (const Field* company = companyColumn(list_.file.buffer()))
            rows_.addRange({*company, context.GLO.CIAUSR});
        for (const Link& range : list_.ranges)
            rows_.addRange(range);
        rows_.setFilter(list_.filter);
        rows_.onRow(list_.onRow);
    }

private:
    Control layout() override
    {
        return window(list_.caption,
            rows_.locator("?LOCATOR", "&Código o nombre :", "@s40", [this](const Value& typed) { find(typed.text()); }),
            rows_.list("?BROWSE:1", list_.columns).first(), buttons(rows_.selectButton("?Select"), closeButton()));
    }

    // Goes to the first code that begins with the text. When none does, the list narrows to the names that
    // contain it; when none does that either, it goes to where such a code would be.
    void find(const std::string& text)
    {
        const Field& code = list_.columns.front().field;
        rows_.setFilter(list_.filter);
        rows_.seek(code, text);
        if (upper(code.value().text()).starts_with(upper(text)))
            return;

        const std::string named = sqlContains(fmt::format("UPPER({})", list_.searched), upper(text));
        rows_.setFilter(list_.filter.empty() ? named : fmt::format("({}) AND {}", list_.filter, named));
        if (rows_.read(ViewManager::Direction::forwards, 1).empty())
            rows_.setFilter(list_.filter);
        else
            rows_.seek(code, "");
    }

    const PickList list_;
    BrowseClass rows_;
};

// Codes are kept in capitals: one typed in small letters opens the list at its row.
void keepCodeAsKept(PickList& list)
{
    Record& buffer = list.file.buffer();
    Field& code = buffer.field(buffer.layout().position(list.columns.front().field.column().name));
    const std::string typed = code.value().text();
    if (typed == upper(typed) || list.file.lookupByKey(list.key))
        return;
    code.set(upper(typed));
    if (!list.file.lookupByKey(list.key))
        code.set(typed);
}

} // namespace

Response pick(Context& context, std::string name, PickList list)
{
    Record& buffer = list.file.buffer();
    const Row asCalled = buffer.values();
    keepCodeAsKept(list);
    const Response response = PickListWindow(context, std::move(name), std::move(list)).run();
    if (response != Response::completed)
        buffer.setValues(asCalled);
    return response;
}

Field* companyColumn(Record& record)
{
    const std::size_t position = record.layout().position("COMPANIA");
    return position < record.layout().columns.size() ? &record.field(position) : nullptr;
}

} // namespace vorn
