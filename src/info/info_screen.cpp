// Menu item K: the information screen. It waits for M or m and returns.
#include <string_view>

#include "tool/key_choice.hpp"
#include "tool/sections.hpp"
#include "tool/tool.hpp"

namespace orbworks {
namespace {

constexpr std::string_view kInfoLines[] = {
    "",
    "",
    "",
    "        See ORBWORKS.TXT for brief instructions.",
    "",
    "",
    "               Decrease operating frustration with a  * TUNEBOLT *.",
    "               MATCH any receive frequency in the passband with your",
    "               transmit frequency INSTANTLY.  Send an SASE to:",
    "",
    "                            Elmer J. Dravik  KWTRIX",
    "                            417 Quillfeather Lane",
    "                            Vornhaven, QX 40917 ",
    "",
    "                     for a FREE brochure.",
    "",
    "",
    "            Press M for MENU.",
};

void run_info_screen(Console& con) {
    // The screen lies in the section that opens at the orbit search's title.
    con.set_section(section::kOrbitSearch);
    con.clear_screen();
    for (std::string_view line : kInfoLines) con.put_text(Screen, line, EndOfLine);
    key_choice(con, {"M", "m"});
}

constexpr std::string_view kMenu[] = {"K. ORBWORKS-Text file describing this program."};

}  // namespace

// No batch command: the screen has no results.
extern constinit const Tool kInformation{
    .letter = 'K',
    .menu = kMenu,
    .screen = run_info_screen,
};

}  // namespace orbworks
