#include "platform/runtime/library.h"

#include <dlfcn.h>

#include <filesystem>

namespace vorn {

void CALL(Context& context, const std::string& libraryFile, const std::string& procedure)
{
    // A bare name would be looked for among the system's libraries. The library stays loaded, since what it
    // made (a record buffer, an exception) may outlive the call.
    void* library = dlopen(std::filesystem::absolute(libraryFile).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw LibraryError("No se pudo cargar la librería " + libraryFile + "\n" + dlerror());

    const std::size_t at = procedure.find('@');
    void* entry = at == procedure.npos
        ? dlsym(library, procedure.c_str())
        : dlvsym(library, procedure.substr(0, at).c_str(), procedure.substr(at + 1).c_str());
    if (!entry)
        throw LibraryError("La librería " + libraryFile + " no tiene el procedimiento " + procedure);
    reinterpret_cast<void (*)(Context&)>(entry)(context);
}

} // namespace vorn
