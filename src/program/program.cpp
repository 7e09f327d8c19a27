/*
 * Runs a body on a console and turns its normal end, a fault, a Break or lost input into a
 * returned ProgramEnd.
 */
#include "program/program.hpp"

#include "arithmetic/extended.hpp"
#include "menu/menu.hpp"
#include "printer/printer_device.hpp"
#include "program/tool_list.hpp"

namespace orbworks {

ProgramEnd run_to_end(Console& con, const std::function<void()>& body) {
    try {
        // A ProgramEnd thrown from one of these handlers needs an enclosing try to catch it; the
        // sole return is there.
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
        run_menu(con, tool_list());
    });
}

}  // namespace orbworks
