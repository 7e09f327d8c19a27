/*
 * Runs tool screens on a scripted host until a step fails, then looks for the section number in
 * the report on the screen. Arithmetic cases type extreme entries; printer cases cut the printer
 * off after some bytes or make it unavailable. The expected numbers follow the table in
 * tool/sections.hpp, so moving a step across a set_section call can break a case here.
 */
#include <gtest/gtest.h>

#include "scripted_host.hpp"
#include "program/tool_list.hpp"

namespace orbworks {
namespace {

using testing::operator+;
using testing::run_tool_with;
using testing::ScriptedHost;
using testing::ScriptItem;
using testing::typed;

struct FaultCase {
    const char* name;
    testing::ToolBody tool;
    std::vector<ScriptItem> script;
    std::function<void(ScriptedHost&)> setup;
    const char* report;  // the start of the report line
};

void printer_fails_after(ScriptedHost& host, int bytes) { host.printer_fails_after_ = bytes; }

TEST(AnomalyFaults, ReportsNameTheSectionOfTheFailingStep) {
    // Switches the echo on and types nothing, so these cases expect the fault before an entry is
    // read. J's clear screen lies in section 600, but the report must name 700, where its title is
    // written.
    const std::vector<ScriptItem> echo = {Watched::PrintEcho};
    // The extreme entries fit a single themselves, and the fault comes from the arithmetic on
    // them. 1E-37 orbits per day gives about 5.6E37 minutes for one MA unit, still in range, and
    // 1E10 such units overflow.
    const FaultCase cases[] = {
        {"E, no orbits per day", testing::tool_screen('E'), typed("0\n"), {}, "Division by zero in line 100 of module "},
        {"E, a mode period too long", testing::tool_screen('E'), typed("1E-37\n1E10\n"), {}, "Overflow in line 100 "},
        {"F, first ticket line", testing::tool_screen('F'), typed("0\n3000\nP"),
         [](ScriptedHost& h) { printer_fails_after(h, 0); }, "Device fault in line 60 "},
        {"F, ticket from its orbit line", testing::tool_screen('F'), typed("0\n3000\nP"),
         [](ScriptedHost& h) { printer_fails_after(h, 39); }, "Device fault in line 70 "},
        {"F, echo of its first line", testing::tool_screen('F'), echo,
         [](ScriptedHost& h) { h.printer_unavailable_ = true; }, "Device unavailable in line 100 "},
        {"I, heading echoed", testing::tool_screen('I'), echo, [](ScriptedHost& h) { h.printer_unavailable_ = true; },
         "Device unavailable in line 400 "},
        {"I, hours beyond range", testing::tool_screen('I'), typed("1E35\n0\n0\n"), {}, "Overflow in line 600 "},
        {"J, clear screen then title echoed", testing::tool_screen('J'), echo,
         [](ScriptedHost& h) { h.printer_unavailable_ = true; }, "Device unavailable in line 700 "},
        {"J, Julian day beyond range",
         testing::tool_screen('J'),
         typed("0\n0\n0\n3E38\n0\n"),
         {},
         "Overflow in line 700 "},
    };
    for (const FaultCase& c : cases) {
        auto r = run_tool_with(c.tool, c.script, c.setup);
        EXPECT_NE(r.transcript.find(std::string("\n") + c.report), std::string::npos) << c.name << "\n" << r.transcript;
    }
}

// The blank line between the conversion and the orbit count is on the screen
// before a fault in the orbit count.
TEST(AnomalyFaults, RevfindFaultFollowsTheLinesBeforeIt) {
    auto r = run_tool_with(testing::tool_screen('J'), typed("0\n0\n0\n3E38\n0\n"));
    EXPECT_NE(r.transcript.find("ENTER MA (EVENT)         0\n\n\n\nOverflow in line 700 "), std::string::npos)
        << r.transcript;
}

}  // namespace
}  // namespace orbworks
