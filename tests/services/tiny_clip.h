#pragma once

#include <string>

namespace Tarvo {

/// The bytes of an MP4 file of one second, whose ten gray pictures get brighter and brighter.
std::string MakeTinyClip();

}  // namespace Tarvo
