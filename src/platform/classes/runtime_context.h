// What one running procedure, and those it calls, has for itself: a connection, a screen, the record buffers.
#pragma once

#include "platform/classes/file_manager.h"
#include "platform/classes/thread_screen.h"
#include "platform/runtime/screen.h"
#include "platform/runtime/shell.h"

#include <map>

namespace vorn {

class ErrorClass;
class IniClass;
class TranslatorClass;

enum class Request { none = 0, insert = 1, change = 2, remove = 3, select = 4, view = 6 };
enum class Response { none = 0, completed = 1, cancelled = 2 };

// What a context is given by whoever starts it. All of it outlives the context.
struct Environment {
    Connection& db;
    Screen& screen;
    Shell& shell;
    const Clock& clock;
    ErrorClass& errors;
    IniClass& settings;
    const TranslatorClass& translator;

    Environment withScreen(Screen& other) const
    {
        return {db, other, shell, clock, errors, settings, translator};
    }
};

// Built before the environment that refers to it.
struct OwnScreen {
    explicit OwnScreen(Screen& screen) : ownScreen(screen) {}
    ThreadScreen ownScreen;
};

// Belongs to one thread. Its screen is that of the environment, as ThreadScreen shows it.
class RuntimeContext : private OwnScreen, public Environment {
public:
    explicit RuntimeContext(const Environment& environment)
        : OwnScreen(environment.screen), Environment(environment.withScreen(ownScreen))
    {
    }
    RuntimeContext(const RuntimeContext&) = delete;
    RuntimeContext& operator=(const RuntimeContext&) = delete;

    // The buffer and file manager of a table, made when it is first asked for.
    template <class Declared>
    File<Declared>& file()
    {
        auto& file = files_[Declared::recordName];
        if (!file)
            file = std::make_unique<File<Declared>>(db);
        return static_cast<File<Declared>&>(*file);
    }

    // See ThreadScreen.
    void oweDrawing(int window, std::function<void()> draw) { ownScreen.oweDrawing(window, std::move(draw)); }

    int nextWindowId() { return ++windowsOpened_; }
    int windowsOpened() const { return windowsOpened_; }

    Request GlobalRequest = Request::none;
    Response GlobalResponse = Response::none;
    // The row that a table's form last saved, by table, for the history key.
    std::map<std::string_view, Row> history;

private:
    std::map<std::string_view, std::unique_ptr<FileManager>> files_;
    int windowsOpened_ = 0;
};

} // namespace vorn
