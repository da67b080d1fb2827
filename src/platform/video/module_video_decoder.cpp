#include "platform/video/module_video_decoder.h"

#include <dlfcn.h>

#include "engine/base/log.h"

namespace Tarvo {

bool ModuleVideoDecoder::IsAvailable() {
    if (!open_) {
        // It is never unloaded, because clips may outlive the decoder.
        void* library = dlopen(module_.c_str(), RTLD_LAZY | RTLD_LOCAL);
        open_ =
            library ? reinterpret_cast<OpenFunction*>(dlsym(library, "TarvoOpenClip")) : nullptr;
        if (*open_ == nullptr) Log::Warning("Clips cannot be played: {}", dlerror());
    }
    return *open_ != nullptr;
}

std::unique_ptr<VideoClip> ModuleVideoDecoder::Open(const std::filesystem::path& file) {
    return std::unique_ptr<VideoClip>(IsAvailable() ? (*open_)(file.c_str()) : nullptr);
}

}  // namespace Tarvo
