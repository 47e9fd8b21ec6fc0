#pragma once
// Resource paths of the ranking dialog's templates.
#include <string_view>

struct RankingDialogPaths {
    static constexpr std::string_view Dialog = "Common/Dialog/RankingDialog";
    static constexpr std::string_view ServerLoading = "Common/Dialog/ServerLoading";
};
