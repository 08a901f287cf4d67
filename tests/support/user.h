// Someone at a desk, who works the real windows of procedures that run on a test's books.
//
//     class Journal : public AtTheDesk {};
//     VORN_ON_BOTH_ENGINES(Journal);
//     TEST_P(Journal, RefusesAnUnknownAccount)
//     {
//         loadSample();
//         user.run("BrwMCP");
//         user.type("?MCH:CUENTA", "999");
//         EXPECT_THAT(user.message(), HasSubstr("no existe"));
//         user.press("OK");
//     }
//
// What a user could not have done throws DriveError, which fails the test.
#pragma once

#include "drive/driver.h"
#include "platform/classes/runtime_context.h"
#include "support/books.h"
#include "support/fixed_clock.h"

#include <gmock/gmock.h>

namespace vorn {

class Context;
class Workstation;

// Signs in at the first `set` or `run`, so a test may fill the books before. Unless `logIn` says otherwise it
// is ADMIN, in the first company. A second user is just another object: `User other(database);`.
class User {
public:
    explicit User(const TestDatabase& database);
    ~User();

    // Ends whatever is running and forgets the globals.
    void logIn(const std::string& name, const std::string& company = {});
    void set(const std::string& global, const std::string& text);
    std::string global(const std::string& name);

    // As the menu does, which may first ask for a period or the like.
    void run(const std::string& procedure, Request request = Request::none);
    // `body` runs on the procedure's thread.
    void start(std::function<Response(Context&)> body, Request request = Request::none);
    // Ends the program, as from the main window.
    void quit();

    // See drive/driver.h.
    void type(const std::string& entry, const std::string& text) { acting().type(entry, text); }
    void paste(const std::string& entry, const std::string& text) { acting().paste(entry, text); }
    void press(const std::string& button) { acting().press(button); }
    void choose(const std::string& control, const std::string& item) { acting().choose(control, item); }
    void row(const std::string& list, int row) { acting().clickRow(list, row); }
    void doubleClick(const std::string& list, int row) { acting().doubleClickRow(list, row); }
    void rightClick(const std::string& list, int row) { acting().rightClickRow(list, row); }
    void key(const std::string& chord) { acting().key(chord); }
    void keys(const std::string& typing) { acting().keys(typing); }
    void closeWindow() { acting().closeWindow(); }
    void shot(const std::string& file) { looking().shot(file); }
    // A command of vorn-drive, and its answer.
    std::string obey(const std::string& command);
    // Presses a button of the message that is up, and answers what it said.
    std::string answer(const std::string& button = "OK");

    // Of the top window, also while a message is up; empty when there is none.
    std::string procedure() { return looking().window().procedure; }
    std::string caption() { return looking().window().caption; }
    std::string action() { return looking().window().action; }
    std::string focus() { return looking().window().focus; }

    Texts controls() { return looking().controlNames(); }
    ControlSight control(const std::string& name) { return looking().control(name); }
    bool has(const std::string& control);
    // Those of the top window in which something could be typed or checked now.
    Texts controlsTakingInput();
    std::string text(const std::string& control) { return looking().control(control).text; }
    bool enabled(const std::string& control) { return looking().control(control).enabled; }
    bool visible(const std::string& control) { return looking().control(control).visible; }
    bool checked(const std::string& control) { return looking().control(control).checked.value(); }
    Texts items(const std::string& control) { return looking().control(control).items; }

    // Empty when no message is up.
    std::string message() { return messageBox().text; }
    MessageSight messageBox() { return looking().message().value_or(MessageSight()); }

    // Of those that the list has at hand.
    int rowCount(const std::string& list) { return int(looking().list(list, 50).rows.size()); }
    // These scroll through the whole list. Rows count from 1.
    ListSight list(const std::string& name) { return looking().wholeList(name); }
    std::vector<Texts> rows(const std::string& name) { return list(name).rows; }
    Texts column(const std::string& list, const std::string& header);
    CellSight cell(const std::string& list, int row, const std::string& header);
    // A cell of the current row, without scrolling; empty when there are no rows.
    std::string current(const std::string& list, const std::string& header);

    // The files handed to the shell since the last call.
    Texts opened();
    std::string clipboard();
    // Nothing until the procedure has ended.
    std::optional<Response> response();

    // In a folder of this user's own, which also takes the settings, logs and temporary files.
    std::string path(const std::string& file) const;
    IniClass& settings();

    FixedClock clock;
    // Sees the statements of this user's procedures, on their thread, and may fail one by throwing SqlError.
    std::function<void(std::string_view statement)> watch;
    // Hears, on the same thread, of each statement that the database refuses, whatever is made of it later.
    std::function<void(const SqlError&)> onRefusal = [](const SqlError&) {};

private:
    struct Desk;

    Workstation& workstation();
    Driver& acting();
    Driver& looking();
    int columnOf(const std::string& list, const std::string& header);

    std::unique_ptr<Desk> desk_;
};

class AtTheDesk : public Books {
protected:
    // While all that its procedures may refer to is still there.
    void TearDown() override { user.quit(); }

    User user{database};
};

} // namespace vorn
