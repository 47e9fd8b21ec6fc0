/*
 * Copies the counts and the money of a finished performance into the text rows of the result
 * panel, skipping a row that is not assigned.
 */
#include "game/play/ResultSheet.h"

#include <string>

#include "game/state/MoneyScript.h"

void ResultSheet::Fill(const Rows& rows) const {
    auto show = [](const bp::Ref<bp::Text>& row, const std::string& text) {
        if (row) row->setText(text);
    };
    show(successes, std::to_string(rows.successes));
    show(failures, std::to_string(rows.failures));
    show(avoidances, std::to_string(rows.avoidances));
    show(maxCombo, std::to_string(rows.maxCombo));
    show(earnings, FormatN0(rows.earnings));
}
