#pragma once

namespace Tarvo {

/// The templates of the six kinds of unit, under the paths that `TemplatePool` asks for.
void RegisterUnits();

}  // namespace Tarvo
