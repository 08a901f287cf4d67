// The files that a report leaves for the destinations "Archivo", "MetaFile" and "Email".
#pragma once

#include "platform/runtime/document.h"

#include <functional>

namespace vorn {

class Context;

// Each operation does nothing under another destination. One that cannot write tells the user why, and
// answers false.
class ReportFiles {
public:
    ReportFiles(Context& context, std::string layoutLine)
        : context_(context), layoutLine_(std::move(layoutLine))
    {
    }

    // Empties the text file, so that a report that could not write it is refused before it does its work.
    bool start();
    void addLine(const std::vector<Value>& values);
    // Writes the text file, or the page pictures and their bundle, and hands those to the mail.
    bool finish(const Document& document);

private:
    bool destinationIs(std::string_view destination) const;
    bool attempt(const std::function<void()>& writing) const;
    void writeBundle(const Document& document) const;

    Context& context_;
    const std::string layoutLine_;
    std::string lines_;
};

} // namespace vorn
