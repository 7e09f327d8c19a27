#include "menu/menu.hpp"

#include <string>
#include <string_view>

#include "arithmetic/extended.hpp"
#include "tool/sections.hpp"
#include "tool/tool_list.hpp"

namespace orbworks {
namespace {

// The menu's own lines around the tools' lines.
constexpr std::string_view kMenuHead[] = {"     Prepared by KWTRIX, Vornhaven, QX", ""};
constexpr std::string_view kMenuFoot = "Q. Enter Q to return to DOS";

void show_menu(Console& con) {
    con.set_section(section::kMenu);
    for (std::string_view line : kMenuHead) con.put_text(Screen, line, EndOfLine);
    for (const Tool* tool : tool_list()) {
        for (std::string_view line : tool->menu) con.put_text(Screen, line, EndOfLine);
    }
    con.put_text(Screen, kMenuFoot, EndOfLine);
}

// The tool that the typed line selects: its letter alone, in either case.
const Tool* selected_tool(const std::string& key_text) {
    return key_text.size() == 1 ? tool_for_letter(key_text[0]) : nullptr;
}

[[noreturn]] void menu_loop(Console& con) {
    show_menu(con);
    for (;;) {
        std::string key_text;
        try {
            key_text = con.prompt_text("ENTER SELECTION: ");
        } catch (const InputEnded&) {
            con.end_program();  // the input ended at the menu: a normal end
        }
        con.put_text(Screen, "", EndOfLine);
        if (const Tool* tool = selected_tool(key_text)) {
            tool->screen(con);
            show_menu(con);
        } else if (key_text == "Q" || key_text == "q") {
            con.end_program();
        }
    }
}

}  // namespace

ProgramEnd run_to_end(Console& con, const std::function<void()>& body) {
    try {
        try {
            body();
            con.end_program();
        } catch (const ArithmeticFault& fault) {
            con.fatal_stop(fault.message, con.section());
        } catch (const PrinterFault& fault) {
            con.fatal_stop(fault.message, con.section());
        } catch (const PrinterWaitBroken&) {
            con.break_stop();
        } catch (const InputEnded&) {
            con.input_lost();
        }
    } catch (const ProgramEnd& end) {
        return end;
    }
}

ProgramEnd run_program(Console& con) {
    return run_to_end(con, [&] {
        con.clear_screen();
        menu_loop(con);
    });
}

}  // namespace orbworks
