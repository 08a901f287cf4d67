/*
 * Starts procedures through the application and keeps a driver and a shared answer for each, in
 * starting order. Both ways of starting pass through follow; driver and response then look only at
 * the last entry.
 */
#include "drive/workstation.h"

#include <algorithm>

namespace vorn {

// The application gets `this` as its shell; being declared last, it is destroyed before the lists.
Workstation::Workstation(Session session, Replacements replacements)
    : application_(std::move(session), {replacements.clock, this, replacements.settings})
{
}

void Workstation::run(const std::string& procedure, Request request)
{
    follow([&](const auto& onFinished) { return application_.run(procedure, request, onFinished); });
}

void Workstation::start(Application::Body body, Request request)
{
    follow([&](const auto& onFinished) { return application_.start(std::move(body), request, onFinished); });
}

Driver& Workstation::driver()
{
    if (!started())
        throw DriveError("no procedure is running");
    return procedures_.back().driver;
}

std::optional<Response> Workstation::response() const
{
    if (!started() || !procedures_.back().driver.finished())
        return std::nullopt;
    return *procedures_.back().response;
}

void Workstation::leaveEnded()
{
    const auto hasEnded = [](const Procedure& procedure) { return procedure.driver.finished(); };
    // If all have ended, none is dropped and the last answer stays readable: open, ended becomes
    // open; ended, ended stays.
    if (!std::ranges::all_of(procedures_, hasEnded))
        std::erase_if(procedures_, hasEnded);
}

void Workstation::follow(const std::function<std::shared_ptr<WindowStack>(Application::OnFinished)>& start)
{
    // One that is ended from a stop box never answers.
    const auto response = std::make_shared<Response>(Response::cancelled);
    // The callback co-owns the answer, so it can still write once the entry has moved or been
    // erased.
    procedures_.push_back({Driver(start([response](Response given) { *response = given; })), response});
}

int Workstation::open(const std::string& path)
{
    opened_.push_back(path);
    return opened;
}

} // namespace vorn
