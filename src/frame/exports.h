// How a subject lists its exports: one VORN_EXPORT a procedure, in frame/exports/.
#pragma once

#include "frame/vorn1.h"

#include <tuple>

namespace vorn {

template <class Result, class... Arguments>
Export exported(std::string_view name, Result (*procedure)(Context&, Arguments...))
{
    // The arguments are value-initialised afresh for each run and passed as lvalues, so a
    // procedure may take them by reference; what it writes there is dropped.
    const auto run = [procedure](Context& context) {
        std::tuple<std::remove_cvref_t<Arguments>...> empty;
        const auto call = [&](auto&... arguments) { return procedure(context, arguments...); };
        if constexpr (std::is_void_v<Result>)
            return std::apply(call, empty), Response::completed;
        else
            return std::apply(call, empty);
    };
    // The pointer keeps its exact type inside the std::any, and Export::as finds it only under
    // that same signature.
    return {name, run, procedure};
}

#define VORN_EXPORT(procedure) exported(#procedure, &procedure)

std::vector<Export> journalExports();
std::vector<Export> inquiryExports();
std::vector<Export> reprocessingExports();
std::vector<Export> autovoucherExports();

} // namespace vorn
