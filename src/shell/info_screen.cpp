// Menu item K: the information screen. It waits for M or m and returns.
#include <array>
#include <string_view>

#include "shell/tools.hpp"

namespace orbworks {
namespace {

// The information screen is part of the section that opens at tool J's title.
constexpr int kInfoSection = 700;

constexpr std::array<std::string_view, 18> kInfoLines = {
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

}  // namespace

void run_info_screen(Console& con, WorkingValues& w) {
    con.set_section(kInfoSection);
    con.clear_screen();
    for (std::string_view line : kInfoLines) con.put_text(Screen, line, EndOfLine);
    for (;;) {
        w.key_text = con.read_key_now();
        if (w.key_text == "M") return;
        if (w.key_text == "m") return;
    }
}

}  // namespace orbworks
