/*
 * Turns one line of text into one action on a workstation and reports the outcome as a JSON
 * object. obey splits the line with parse, lets carryOut dispatch on the verb, and then has
 * describe read the top window, whether the command went through or was refused. Lists that a
 * command has read whole travel from carryOut through obey into describe, which reads the others
 * up to a limit. What lasts between commands is held by the workstation, not here.
 */
#include "drive/protocol.h"

#include "desktop/look.h"
#include "drive/workstation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace vorn {

// The extern declaration in protocol.h gives this constant external linkage; without it, a const
// at namespace scope would be invisible to main.cpp.
const std::string_view commandsHelp = R"(  set GLO:BODEGA 01           Sets a global.
  run BrwMCP [REQUEST]        Starts a procedure as the menu does.
  type ?MCH:CUENTA 110505     Focuses the entry, replaces its text and presses Tab.
  press ?OK                   Clicks a button or check box; in a message OK, Yes, No or
                              Cancel; in the stop box Continue or Quit.
  choose ?LOC:PROCESO Ambos   Picks an item of a drop list, a sheet or the menu ?POPUP.
  row ?LIST 3                 Clicks a row, counted from 1.
  key Alt+F10                 Presses a key.
  rows ?LIST                  Answers with every row of that list instead of the first 50.
  shot FILE.png               Saves a picture of the top window.
)";

namespace {

// The help above names this number too, so change both together.
constexpr int rowsAnswered = 50;

// For "type ?A 11 05" the verb is "type", rest is "?A 11 05", subject is "?A" and text is "11 05".
struct Command {
    std::string verb;
    std::string rest;    // all that follows the verb,
    std::string subject; // which is this word
    std::string text;    // and, after one blank, this
};

Command parse(const std::string& line)
{
    // Drops the carriage returns that lines ending in CR LF leave behind after getline.
    const QString words = qt(line).remove('\r');
    // Every single blank separates, so two blanks after the verb leave the subject empty. Only
    // rest is trimmed; text keeps further and trailing blanks, which may belong to the value.
    return {words.section(' ', 0, 0).toStdString(), words.section(' ', 1).trimmed().toStdString(),
        words.section(' ', 1, 1).toStdString(), words.section(' ', 2).toStdString()};
}

// Empty, overflowing or partly numeric text such as "3x" is refused with a DriveError, which obey
// turns into the answer's error.
int numberIn(const std::string& text)
{
    bool isNumber = false;
    const int number = qt(text).toInt(&isNumber);
    if (!isNumber)
        throw DriveError(fmt::format("\"{}\" is not a number", text));
    return number;
}

Request requestIn(const std::string& text)
{
    using enum Request;
    const int number = text.empty() ? 0 : numberIn(text);
    // Compares with the known enumerators instead of casting the number, so that a value outside
    // them is refused and never reaches a procedure.
    for (const Request request : {none, insert, change, remove, select, view}) {
        if (int(request) == number)
            return request;
    }
    throw DriveError(fmt::format("there is no request {}", number));
}

QJsonArray toJson(const Texts& texts)
{
    QJsonArray array;
    for (const std::string& text : texts)
        array.append(qt(text));
    return array;
}

QJsonObject toJson(const ControlSight& control)
{
    QJsonObject object{
        {"text", qt(control.text)}, {"enabled", control.enabled}, {"visible", control.visible}};
    // Present even when false: a missing "checked" means that the control has no such state, not
    // that it is off.
    if (control.checked)
        object["checked"] = *control.checked;
    if (!control.items.empty())
        object["items"] = toJson(control.items);
    if (control.unfolded)
        object["unfolded"] = true;
    return object;
}

QJsonObject toJson(const ListSight& list)
{
    QJsonArray rows;
    for (const Texts& row : list.rows)
        rows.append(toJson(row));
    QJsonObject object{{"columns", toJson(list.columns)}, {"rows", rows}, {"current", list.current}};
    if (!list.marked.empty())
        object["marked"] = QJsonArray::fromVariantList({list.marked.begin(), list.marked.end()});
    return object;
}

// `lists` holds those that have been read already.
QJsonObject describe(const Driver* driver, QJsonObject lists)
{
    // Without a driver the default WindowSight supplies empty texts, so a reader finds the same
    // basic keys whether or not a procedure runs.
    const WindowSight window = driver ? driver->window() : WindowSight();
    QJsonObject answer{
        {"procedure", qt(window.procedure)}, {"caption", qt(window.caption)}, {"focus", qt(window.focus)}};
    if (!window.action.empty())
        answer["action"] = qt(window.action);

    QJsonObject controls;
    if (driver) {
        for (const std::string& name : driver->controlNames())
            controls[qt(name)] = toJson(driver->control(name));
        for (const std::string& name : driver->listNames()) {
            // The key must equal the name that listNames gives. Otherwise a list already read
            // whole would appear a second time, cut to the limit.
            if (!lists.contains(qt(name)))
                lists[qt(name)] = toJson(driver->list(name, rowsAnswered));
        }
        if (const auto box = driver->message()) {
            answer["message"] = QJsonObject{
                {"text", qt(box->text)}, {"caption", qt(box->caption)}, {"buttons", toJson(box->buttons)}};
        }
    }
    answer["controls"] = controls;
    answer["lists"] = lists;
    return answer;
}

// Answers the lists that it has read whole.
QJsonObject carryOut(Workstation& workstation, const Command& command)
{
    // Verbs with a single argument take rest, so a file name or caption may contain blanks; those
    // with two take subject and text.
    const auto& [verb, rest, subject, text] = command;
    if (verb == "set")
        workstation.session().setGlobal(subject, text);
    else if (verb == "run")
        workstation.run(subject, requestIn(text));
    else if (verb == "type")
        workstation.driver().type(subject, text);
    else if (verb == "press")
        workstation.driver().press(rest);
    else if (verb == "choose")
        workstation.driver().choose(subject, text);
    else if (verb == "row")
        workstation.driver().clickRow(subject, numberIn(text));
    else if (verb == "key")
        workstation.driver().key(rest);
    else if (verb == "rows")
        return {{qt(rest).toUpper(), toJson(workstation.driver().wholeList(rest))}};
    else if (verb == "shot")
        workstation.driver().shot(rest);
    else
        throw DriveError(fmt::format("there is no command \"{}\"", verb));
    return {};
}

} // namespace

std::string obey(Workstation& workstation, const std::string& commandLine)
{
    // Stands outside the try, so an exception here goes to the caller instead of becoming the
    // answer's error.
    workstation.leaveEnded();
    QJsonObject listsRead;
    std::optional<std::string> error;
    // A refused command still gets a full answer, which describes the window as the command left
    // it, with the error added. Exceptions that are not runtime_errors pass through.
    try {
        listsRead = carryOut(workstation, parse(commandLine));
    } catch (const std::runtime_error& refusal) {
        error = refusal.what();
    }

    QJsonObject answer = describe(workstation.started() ? &workstation.driver() : nullptr, listsRead);
    if (const Texts opened = workstation.takeOpenedFiles(); !opened.empty())
        answer["opened"] = toJson(opened);
    if (const auto response = workstation.response())
        answer["response"] = int(*response);
    if (error)
        answer["error"] = qt(*error);
    // The compact form has no line breaks, and those inside texts are escaped, which keeps each
    // answer on one line.
    return QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace vorn
