#pragma once

#include <any>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

// Records that tell a settings editor how to show a field or an operation. They mean nothing to
// the running game.

namespace Tarvo {

/// The field is shown but cannot be edited.
struct ConstantFieldAttribute {};

/// The field belongs to the detailed view.
struct DetailInfoAttribute {};

/// The field is greyed out; when they are given, only while the field `prop` meets `cond`.
struct DisableAttribute {
    const std::string prop;
    const std::string cond;
};

/// A dividing line stands above the field.
struct DividerAttribute {
    const std::string header;
    const std::string subtitle;
};

/// The settings of what the field refers to are shown in its place.
struct EmbedInspectorAttribute {
    const bool embeded = true;
};

/// The field is an enumeration that is edited as a set of flags.
struct EnumFlagAttribute {
    const std::string displayName;
};

/// The field's flags are edited as buttons.
struct EnumFlagButtonAttribute {};

/// The limits of a field that holds a range.
template <class T>
struct RangeLimits {
    const T minLimit;
    const T maxLimit;
};

using FloatRangeAttribute = RangeLimits<float>;
using IntRangeAttribute = RangeLimits<int>;

/// The type that a reference field must hold.
struct InspectorTypeEnforcerAttribute {
    const std::type_index enforcedType;
};

/// The field is a drop-down of these choices.
struct PopupAttribute {
    const std::vector<std::any> list;
};

/// The field is a drop-down of that type's constants.
struct PopupConstantsAttribute {
    const std::type_index type;
};

/// The field is a drop-down of the sorting layers.
struct PopupSortingLayersAttribute {};

/// The label that is shown instead of the field's own name.
struct RenameAttribute {
    const std::string name;
};

/// The field is a list whose items can be reordered.
struct ReorderableAttribute {
    const std::string header;
    const bool isZeroIndex = true;
    const bool isSingleLine = false;
    const bool showIndexOnly = true;
};

/// A component's operation is shown as a button labelled `name`.
struct ExposeMethodInEditorAttribute {
    enum class Mode { AlwaysEnabled = 0, EnabledInPlayMode = 1, DisabledInPlayMode = 2 };
    enum class Spacing { None = 0, Before = 1, After = 2 };

    explicit ExposeMethodInEditorAttribute(std::string label = {}, Mode when = Mode::AlwaysEnabled,
                                           Spacing gap = Spacing::None)
        : name(std::move(label)), mode(when), spacing(gap) {}
    ExposeMethodInEditorAttribute(std::string label, Spacing gap)
        : ExposeMethodInEditorAttribute(std::move(label), Mode::AlwaysEnabled, gap) {}
    explicit ExposeMethodInEditorAttribute(Mode when) : ExposeMethodInEditorAttribute("", when) {}
    explicit ExposeMethodInEditorAttribute(Spacing gap) : ExposeMethodInEditorAttribute("", gap) {}

    const std::string name;
    const Mode mode;
    const Spacing spacing;
};

}  // namespace Tarvo
