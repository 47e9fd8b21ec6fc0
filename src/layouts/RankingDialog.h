#pragma once
// The ranking dialog's resource templates: "Common/Dialog/RankingDialog"
// and its loading indicator "Common/Dialog/ServerLoading".
namespace layouts {

void RegisterRankingDialog();

}  // namespace layouts
