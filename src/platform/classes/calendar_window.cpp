/*
 * Shows a modal calendar window and returns the chosen day. The start date goes into a control
 * without a field, which holds the value itself, and is read back from there once the window has
 * completed.
 */
#include "platform/classes/calendar_window.h"

#include "platform/classes/window_manager.h"

namespace vorn {
namespace {

class CalendarWindow : public WindowManager {
public:
    CalendarWindow(RuntimeContext& context, Date start) : WindowManager(context, "O_CALENDAR"), start_(start)
    {
    }

    Date picked() const { return control("?CALENDAR").value().date(); }

private:
    Control layout() override
    {
        Control month = Control(ControlKind::calendar).named("?CALENDAR");
        month.setValue(start_);
        return window("Calendario", std::move(month), buttons(okButton(), cancelButton()));
    }

    Date start_;
};

} // namespace

Date O_CALENDAR(RuntimeContext& context, Date date)
{
    // An empty date opens the calendar on today, but cancelling still returns the empty date, not
    // today.
    CalendarWindow calendar(context, date.empty() ? context.clock.today() : date);
    return calendar.run() == Response::completed ? calendar.picked() : date;
}

} // namespace vorn
