// Books and a context without windows, for the tests of services and for a clerk beside a window.
#pragma once

#include "dictionary/context.h"
#include "platform/classes/error_class.h"
#include "platform/classes/ini_class.h"
#include "platform/classes/translator_class.h"
#include "support/books.h"
#include "support/fixed_clock.h"
#include "support/watched_connection.h"

#include <gmock/gmock.h>

namespace vorn {

// Keeps the messages, and answers OK to them. Anything else is a fault of the service.
class MessagesOnly final : public Screen {
public:
    Button message(const Message& message) override
    {
        icons.push_back(message.icon);
        return messages.push_back(message.text), Button::ok;
    }

    void show(const WindowState&) override { refuse(); }
    Input wait(const WindowState&) override { refuse(); }
    bool interrupted(int) override { refuse(); }
    void close(int) override { refuse(); }
    void stop(const std::string&) override { refuse(); }
    std::optional<int> popup(const std::vector<PopupItem>&) override { refuse(); }
    void copyToClipboard(const std::string&) override { refuse(); }

    std::vector<std::string> messages;
    std::vector<MessageIcon> icons;

private:
    [[noreturn]] static void refuse() { throw std::logic_error("a service used the screen"); }
};

class ObedientShell final : public Shell {
public:
    int open(const std::string& path) override { return paths.push_back(path), result; }

    int result = opened;
    std::vector<std::string> paths;
};

// A context without windows on a connection of its own: ADMIN in company 01, on 15 March 2025.
struct ServiceContext {
    explicit ServiceContext(Connection& db) : watched(db)
    {
        context.GLO.CIAUSR = "01";
        context.GLO.USUARIO = "ADMIN";
        context.GLO.IDSEDE = "3";
    }

    WatchedConnection watched;
    MessagesOnly screen;
    ObedientShell shell;
    FixedClock clock;
    ErrorClass errors;
    IniClass settings{""};
    TranslatorClass translator;
    Context context{{watched, screen, shell, clock, errors, settings, translator}, {}};
};

class Services : public Books, public ServiceContext {
protected:
    Services() : ServiceContext(db) {}
};

} // namespace vorn
