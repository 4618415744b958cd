# What a publisher fills in. The game reads these through BuildSettings.
set(BRAK_MEDIATION_KEY "" CACHE STRING "Application key of the ad service")
set(BRAK_OFFER_WALL_KEY "" CACHE STRING "Application key of the offer wall")
set(BRAK_ATTRIBUTION_KEY "" CACHE STRING "Developer key of the install-attribution service")
set(BRAK_APPLICATION_ID "" CACHE STRING "The app's package identifier")
set(BRAK_EXCHANGE_ADDRESS "" CACHE STRING "The http or https page that the slot machine's exchange button opens")

set(BRAK_SETTINGS_SOURCE ${PROJECT_BINARY_DIR}/BuildSettings.cpp)
configure_file(${PROJECT_SOURCE_DIR}/src/framework/tuning/BuildSettings.cpp.in ${BRAK_SETTINGS_SOURCE} @ONLY)
