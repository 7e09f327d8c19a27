/*
 * Shows the menu, reads a selection and runs the matching tool, over and over until something ends
 * the program. Leaving is done by exception: menu_loop never returns, and run_to_end catches the
 * ProgramEnd and hands it back as the result of run_program. One WorkingValues lives for the whole
 * run and is passed to each tool, so its contents outlast the tool that set them.
 */
#include "shell/menu.hpp"

#include <array>
#include <string_view>

#include "arithmetic/extended.hpp"
#include "shell/tools.hpp"

namespace orbworks {
namespace {

constexpr std::array<std::string_view, 23> kMenuLines = {
    "     Prepared by KWTRIX, Vornhaven, QX",
    "",
    "A. SUMTIMES-Totals two time periods.  Entry is hrs., min., sec.",
    "B. DIFTIMES-Subtracts two time periods.  Entry is hrs., min., sec.",
    "",
    "C. UNFOLD---Converts decimal hrs. to hrs., min., sec.",
    "",
    "D. FOLDUP---Converts hrs., min., sec. to decimal hours.",
    "",
    "E. PHUNIT---Time calculation/MA unit (phase 256).",
    "                 Entry is orbits per day. ",
    "F. FORECST--MA Event prediction.  Entry is MA and NASA orbit #.",
    "",
    "G. PASSLIST-PRINTS MA events for specific succeeding MA.",
    "",
    "H. LOGFORM--PRINTS MA event information.",
    "",
    "I. STEPBACK-Single event prediction.",
    "",
    "J. REVFIND--Determines orbit #.",
    "",
    "K. ORBWORKS-Text file describing this program.",
    "Q. Enter Q to return to DOS",
};

// Both spellings are held because selected_tool compares whole strings and folds no case; "AB" or
// an empty line therefore selects nothing.
struct MenuEntry {
    std::string_view upper, lower;
    Tool tool;
};

// In the order of comparison.
constexpr std::array<MenuEntry, 11> kDispatch = {{
    {"A", "a", run_sumtimes},
    {"B", "b", run_diftimes},
    {"C", "c", run_unfold},
    {"D", "d", run_foldup},
    {"E", "e", run_phunit},
    {"F", "f", run_forecst},
    {"G", "g", run_passlist},
    {"H", "h", run_logform},
    {"I", "i", run_stepback},
    {"J", "j", run_revfind},
    {"K", "k", run_info_screen},
}};

// show_menu sets this again after each tool, so a fault at the menu is not reported under the
// section the tool left behind.
constexpr int kMenuSection = 5;

void show_menu(Console& con) {
    con.set_section(kMenuSection);
    for (std::string_view line : kMenuLines) con.put_text(Screen, line, EndOfLine);
}

// The tool that the key text selects, or null.
Tool selected_tool(const std::string& key_text) {
    for (const MenuEntry& entry : kDispatch) {
        if (key_text == entry.upper || key_text == entry.lower) return entry.tool;
    }
    return nullptr;
}

}  // namespace

[[noreturn]] static void menu_loop(Console& con, WorkingValues& w) {
    show_menu(con);
    for (;;) {
        try {
            // Only this prompt is inside the try. An InputEnded thrown by a tool must pass through
            // to run_to_end, which handles it as lost input and not as a normal end.
            w.key_text = con.prompt_text("ENTER SELECTION: ");
        } catch (const InputEnded&) {
            con.end_program();  // the input ended at the menu: a normal end
        }
        con.put_text(Screen, "", EndOfLine);
        // A line that matches neither a tool nor Q prompts again without redrawing the menu.
        if (Tool tool = selected_tool(w.key_text)) {
            tool(con, w);
            show_menu(con);
        } else if (w.key_text == "Q" || w.key_text == "q") {
            con.end_program();
        }
    }
}

// Two try blocks are needed because a handler's own exception is not seen by the handlers beside
// it: what fatal_stop or input_lost throws can only be caught by the outer one. The sole return is
// there, so those calls, like end_program, must leave by throwing.
ProgramEnd run_to_end(Console& con, const std::function<void()>& body) {
    try {
        try {
            body();
            con.end_program();
        } catch (const ArithmeticFault& fault) {
            con.fatal_stop(fault.message, con.section());
        } catch (const PrinterFault& fault) {
            con.fatal_stop(fault.message, con.section());
        } catch (const InputEnded&) {
            con.input_lost();
        }
    } catch (const ProgramEnd& end) {
        return end;
    }
}

ProgramEnd run_program(Console& con) {
    WorkingValues w;
    return run_to_end(con, [&] {
        con.clear_screen();
        menu_loop(con, w);
    });
}

}  // namespace orbworks
