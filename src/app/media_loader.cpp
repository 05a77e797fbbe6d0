#include "app/media_loader.h"

#include <dlfcn.h>

#include "app/program.h"

namespace app {

namespace {

using Entry = const MediaModule* (*)();

}  // namespace

const MediaModule* loadMediaModule(std::string& why) {
    // The module stays loaded to the end: what it made may live as long as the program.
    void* handle = dlopen(MEDIA_MODULE_FILE, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    if (handle == nullptr) {
        std::filesystem::path file = executableDir() / MEDIA_MODULE_FILE;
        handle = dlopen(file.c_str(), RTLD_NOW | RTLD_NODELETE);
        if (handle == nullptr) {
            const char* error = dlerror();
            why = "cannot load " + file.string() + ": " + (error != nullptr ? error : "unknown");
            return nullptr;
        }
    }
    auto entry = reinterpret_cast<Entry>(dlsym(handle, MEDIA_MODULE_ENTRY));
    if (entry == nullptr) {
        why = std::string(MEDIA_MODULE_FILE) + " has no " + MEDIA_MODULE_ENTRY;
        return nullptr;
    }
    return entry();
}

}  // namespace app
