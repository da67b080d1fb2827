/*
 * Turns a line of text into a call on the driver, and its result into JSON. The first word picks a
 * command from a table, and that command reads the remaining words before it acts. A failure at
 * any step travels as an exception up to `Execute`, which makes it the answer.
 */
#include "driver/protocol.h"

#include <map>
#include <tuple>

#include "core/json/json.h"
#include "driver/arguments.h"
#include "driver/driver.h"
#include "driver/state.h"

namespace Tarvo {
namespace {

/// Reads its arguments, acts, and returns the fields of the answer.
using Command = std::function<JsonMap(Driver&, Arguments&)>;

/// The command that calls `action` with the driver and with what each of `readers` reads. Every
/// argument is checked before anything happens.
template <class Action, class... Values>
Command Calls(Action action, Values (Arguments::*... readers)()) {
    return [=](Driver& driver, Arguments& arguments) -> JsonMap {
        // The braces matter: a braced list is evaluated from left to right, so the readers take
        // the words in the order they are listed, which the arguments of a plain call would not
        // promise. For `cell 3 2`, x gets 3 and y gets 2. The driver is held by reference, so the
        // action works on the one passed in.
        const std::tuple<Driver&, Values...> values{driver, (arguments.*readers)()...};
        // Words left over fail the command while nothing has been done yet.
        if (!arguments.empty()) throw DriverError("too many arguments");
        if constexpr (std::is_void_v<std::invoke_result_t<Action, Driver&, Values...>>) {
            std::apply(action, values);
            return {};
        } else {
            return std::apply(action, values);
        }
    };
}

const Command& FindCommand(const std::string& name) {
    // Built on the first call and not changed afterwards, so the references handed out stay valid.
    static const std::map<std::string, Command> commands = {
        {"set", Calls(&Driver::Set, &Arguments::Word, &Arguments::Integer)},
        {"frames", Calls(&Driver::RunFrames, &Arguments::Count)},
        {"press", Calls(&Driver::Press, &Arguments::Point)},
        {"move", Calls(&Driver::Move, &Arguments::Point)},
        {"release", Calls(&Driver::Release)},
        {"tap", Calls(&Driver::Tap, &Arguments::Point)},
        {"cell", Calls(&Driver::TapCell, &Arguments::Integer, &Arguments::Integer)},
        {"click", Calls(&Driver::Click, &Arguments::Rest)},
        {"back", Calls(&Driver::Back)},
        {"background", Calls(&Driver::Background)},
        {"foreground", Calls(&Driver::Foreground)},
        {"clock", Calls(&Driver::AdvanceClock, &Arguments::Number)},
        {"load", Calls(&Driver::Load, &Arguments::Rest)},
        {"bot", Calls(&Driver::PlayByItself, &Arguments::Count)},
        {"shot", Calls(&Driver::Shot, &Arguments::Rest)},
        {"state", Calls(DescribeState)},
    };
    const auto command = commands.find(name);
    if (command == commands.end()) throw DriverError("unknown command " + name);
    return command->second;
}

JsonMap Answer(Driver& driver, Arguments arguments) {
    if (arguments.empty()) throw DriverError("the line is empty");
    const Command& command = FindCommand(arguments.Word());
    JsonMap answer{{"ok", true}};
    // The command's fields are laid over the first one, so a field called `ok` would replace it.
    for (const auto& [field, value] : command(driver, arguments)) answer[field] = value;
    return answer;
}

}  // namespace

std::string Execute(Driver& driver, std::string_view line) {
    try {
        return Json::Serialize(Answer(driver, Arguments(line)));
    } catch (const std::exception& error) {
        return Json::Serialize(JsonMap{{"ok", false}, {"error", error.what()}});
    }
}

}  // namespace Tarvo
