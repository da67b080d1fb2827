#pragma once

#include <string>

namespace Tarvo {

/// The keys, identifiers and addresses of the services, read from `settings.json`.
struct ServiceSettings {
    static ServiceSettings& instance();

    /// The 32 bytes that saved games and secure requests are enciphered under. A request server has
    /// to hold the same.
    std::string cipherKey;
    /// The 16 bytes of the fixed vector for stored texts.
    std::string cipherIv;

    std::string analyticsApiKey;

    std::string adAppId;
    std::string adUnitBanner;
    std::string adUnitInterstitial;
    std::string adUnitVideo;
    std::string adUnitTestVideo;

    /// The game service's leaderboard of best scores.
    std::string leaderboardScoreId;

    /// Where links lead; the button of an empty one is left out. In the store page's address "{0}"
    /// stands for the application's id. The other two may be keys of the language table.
    std::string storePageUrl;
    std::string contactUrl;
    std::string moreGamesUrl;

    /// Where debug reports go, such as "https://builds.example/_upload.php", and the game's id
    /// there. Without an address none is sent.
    std::string debugReportUrl;
    std::string debugReportGameId;
};

}  // namespace Tarvo
