#include "platform/sdl/AlsaMessages.h"

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace Engine {

#if defined(__linux__)
namespace {
// libasound's snd_lib_error_handler_t and snd_lib_error_set_handler, reached without its headers
// because SDL itself loads the library only at run time.
using ErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void IgnoreMessage(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void AlsaMessages::Silence() {
  // The same library SDL opens later by the same name; it stays loaded for the life of the process.
  static void* const library = dlopen("libasound.so.2", RTLD_LAZY);
  if (library == nullptr) return;
  if (auto setHandler = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler")))
    setHandler(&IgnoreMessage);
}
#else
void AlsaMessages::Silence() {}
#endif

}  // namespace Engine
