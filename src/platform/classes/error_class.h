// The error object: numbered messages in the user's words.
#pragma once

#include "platform/runtime/screen.h"
#include "platform/sql/connection.h"

namespace vorn {

enum class ErrorMessage {
    readFailed = 1,
    writeFailed = 2,
    duplicateKey = 3,
    saveRefused = 4,
    tablesBusy = 5,
    connectionLost = 6,
    fieldRequired = 7,
    invalidEntry = 8,
    rowGone = 9,
    deleteNotAllowed = 14,
    noConnection = 15,
};

// How a lost connection is told: whether the user should see if the last change was kept, or need only try
// again.
ErrorMessage lostConnectionMessage(const SqlError& error);

// Holds no state of a running procedure, so one object serves every thread. A host may put its own in place.
class ErrorClass {
public:
    virtual ~ErrorClass() = default;

    // `procedure` is the identity of whoever reports; `detail` names the field, or quotes the database.
    virtual void throwMessage(
        Screen& screen, std::string_view procedure, ErrorMessage message, std::string_view detail = {});
};

} // namespace vorn
