/*
 * Looks the export up when first asked and keeps the outcome, so a missing module is warned about
 * once.
 */
#include "platform/video/module_video_decoder.h"

#include <string>

#include "engine/base/log.h"
#include "platform/system/module.h"

namespace Tarvo {

bool ModuleVideoDecoder::IsAvailable() {
    if (!open_) {
        std::string whyNot;
        open_ = FindModuleFunction<OpenFunction>(module_, "TarvoOpenClip", whyNot);
        if (*open_ == nullptr) Log::Warning("Clips cannot be played: {}", whyNot);
    }
    return *open_ != nullptr;
}

std::unique_ptr<VideoClip> ModuleVideoDecoder::Open(const std::filesystem::path& file) {
    // IsAvailable fills open_, so it has to run before open_ is dereferenced; without the module
    // the clip is null.
    return std::unique_ptr<VideoClip>(IsAvailable() ? (*open_)(file.c_str()) : nullptr);
}

}  // namespace Tarvo
