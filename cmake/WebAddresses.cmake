# Every address that the game opens, downloads from or names. A publisher sets them with -D.

set(DORAVEN_CONTENT_SERVER "https://content.quorrin.example" CACHE STRING "Server of team data and promotions")
set(DORAVEN_SUPPORT_PAGE "https://www.quorrin.example/support/doraven" CACHE STRING "Page that FEEDBACK opens")
set(DORAVEN_GAMES_PAGE "https://www.quorrin.example/games" CACHE STRING "The maker's page of mobile games")
set(DORAVEN_DOWNLOAD_LINK "https://quorrin.example/dv" CACHE STRING "Short link to the game in shared results")
set(DORAVEN_FACEBOOK_PAGE "https://facebook.example/doraven" CACHE STRING "The game's page on Facebook")
set(DORAVEN_TWITTER_PAGE "https://twitter.example/doraven" CACHE STRING "The game's page on Twitter")
set(DORAVEN_SUPPORT_EMAIL "support@quorrin.example" CACHE STRING "Where the disclaimer asks players to write")
set(DORAVEN_AMAZON_STORE_ID "B000000000" CACHE STRING "The game's id in the Amazon store")

foreach(setting CONTENT_SERVER SUPPORT_PAGE SUPPORT_EMAIL GAMES_PAGE DOWNLOAD_LINK FACEBOOK_PAGE TWITTER_PAGE AMAZON_STORE_ID)
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/core/WebAddresses.cpp APPEND PROPERTY
        COMPILE_DEFINITIONS DORAVEN_${setting}="${DORAVEN_${setting}}")
endforeach()
