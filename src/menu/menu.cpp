#include "menu/menu.hpp"

#include <string>
#include <string_view>

#include "tool/sections.hpp"

namespace orbworks {
namespace {

// The menu's own lines around the tools' lines.
constexpr std::string_view kMenuHead[] = {"     Prepared by KWTRIX, Vornhaven, QX", ""};
constexpr std::string_view kMenuFoot = "Q. Enter Q to return to DOS";

void show_menu(Console& con, std::span<const Tool* const> tools) {
    con.set_section(section::kMenu);
    for (std::string_view line : kMenuHead) con.put_text(Screen, line, EndOfLine);
    for (const Tool* tool : tools) {
        for (std::string_view line : tool->menu) con.put_text(Screen, line, EndOfLine);
    }
    con.put_text(Screen, kMenuFoot, EndOfLine);
}

// The tool that the typed line selects: its letter alone, in either case.
const Tool* selected_tool(std::span<const Tool* const> tools, const std::string& key_text) {
    return key_text.size() == 1 ? tool_with_letter(tools, key_text[0]) : nullptr;
}

}  // namespace

void run_menu(Console& con, std::span<const Tool* const> tools) {
    show_menu(con, tools);
    for (;;) {
        std::string key_text;
        try {
            key_text = con.prompt_text("ENTER SELECTION: ");
        } catch (const InputEnded&) {
            con.end_program();  // the input ended at the menu: a normal end
        }
        con.put_text(Screen, "", EndOfLine);
        if (const Tool* tool = selected_tool(tools, key_text)) {
            tool->screen(con);
            show_menu(con, tools);
        } else if (key_text == "Q" || key_text == "q") {
            con.end_program();
        }
    }
}

}  // namespace orbworks
