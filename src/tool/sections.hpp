// The sections of the program that fault reports name ("in line 600"): the
// whole map in one place. A section runs from its line number to the next
// one, so the first steps of a tool often still lie in the section before
// its own; each tool names the sections its steps fall in from this table,
// never a number of its own.
#pragma once

namespace orbworks::section {

inline constexpr int kMenu = 5;                // the menu; tool A's title
inline constexpr int kSumEntries = 20;         // A from its first entry; B's title
inline constexpr int kPrediction = 30;         // F's screen: heading, entries, results, key loop
inline constexpr int kDifferenceEntries = 40;  // B from its first entry; C's title
inline constexpr int kTicketTitle = 60;        // F's ticket, its first two lines
inline constexpr int kTicketBody = 70;         // F's ticket from its orbit line; G's opening and entries
inline constexpr int kConversions = 100;       // C from its prompt, D and E whole; F's first clear screen
inline constexpr int kEventListBlock = 300;    // G's printed blocks; H's opening and entries
inline constexpr int kEventSheetBlock = 400;   // H's printed blocks; I's heading
inline constexpr int kStepEntry = 500;         // I's time entry
inline constexpr int kStepBack = 600;          // I's steps; J's clear screen
inline constexpr int kOrbitSearch = 700;       // J from its title; K, the information screen

}  // namespace orbworks::section
