# Values the program must not carry in its source: hosts, keys, client ids and
# secrets. Each comes from a CMake cache variable of the same name, or else from
# an environment variable of that name at configure time, or else its default,
# which is empty or an obvious dummy. They end up in one generated header and are
# never printed by the build.

set(VELORINOX_BUILD_SETTING_LINES "")

# velorinox_build_setting(<VARIABLE> <c++ name> <default> <what it is>)
macro(velorinox_build_setting variable cxx_name default doc)
    set(${variable} "${default}" CACHE STRING "${doc}")
    if("${${variable}}" STREQUAL "${default}" AND DEFINED ENV{${variable}})
        set(_value "$ENV{${variable}}")
    else()
        set(_value "${${variable}}")
    endif()
    string(REPLACE "\\" "\\\\" _value "${_value}")
    string(REPLACE "\"" "\\\"" _value "${_value}")
    string(APPEND VELORINOX_BUILD_SETTING_LINES
        "// ${doc}\ninline constexpr char ${cxx_name}[] = \"${_value}\";\n")
endmacro()

velorinox_build_setting(VELORINOX_ORGANISATION_DOMAIN organisationDomain "com.velorinmotionlabs"
    "The maker's domain in reverse-domain form")
velorinox_build_setting(VELORINOX_WEBSITE website "https://www.velorin.invalid"
    "The product's website, named as creator in the activity files the program writes")
velorinox_build_setting(VELORINOX_API_HOST apiHost "https://api.invalid"
    "Base address of the maker's production web API (scheme and host, no path)")
velorinox_build_setting(VELORINOX_STAGING_API_HOST stagingApiHost "https://staging-api.invalid"
    "Base address of the maker's staging web API")
velorinox_build_setting(VELORINOX_API_KEY apiKey ""
    "Key sent in the API-key header of every web API request")
velorinox_build_setting(VELORINOX_DOWNLOAD_STORAGE_HOST downloadStorageHost "https://downloads.invalid"
    "Base address of the maker's download storage (update feed)")
velorinox_build_setting(VELORINOX_STRAVA_WEB_HOST stravaWebHost "https://www.strava.com"
    "Strava's web host")
velorinox_build_setting(VELORINOX_STRAVA_CLIENT_ID stravaClientId ""
    "Client id Strava issued to the application")
velorinox_build_setting(VELORINOX_STRAVA_CLIENT_SECRET stravaClientSecret ""
    "Client secret Strava issued to the application")
velorinox_build_setting(VELORINOX_TRAININGPEAKS_OAUTH_HOST trainingPeaksOAuthHost "https://oauth.trainingpeaks.com"
    "TrainingPeaks' OAuth host")
velorinox_build_setting(VELORINOX_TRAININGPEAKS_API_HOST trainingPeaksApiHost "https://api.trainingpeaks.com"
    "TrainingPeaks' API host")
velorinox_build_setting(VELORINOX_TRAININGPEAKS_WEB_HOST trainingPeaksWebHost "https://www.trainingpeaks.com"
    "TrainingPeaks' web site")
velorinox_build_setting(VELORINOX_TRAININGPEAKS_CLIENT_ID trainingPeaksClientId "velorinox"
    "Client id TrainingPeaks issued to the application")
velorinox_build_setting(VELORINOX_TRAININGPEAKS_CLIENT_SECRET trainingPeaksClientSecret ""
    "Client secret TrainingPeaks issued to the application")
velorinox_build_setting(VELORINOX_INTERVALS_ICU_HOST intervalsIcuHost "https://intervals.icu"
    "intervals.icu's host")
velorinox_build_setting(VELORINOX_GOOGLE_CLIENT_ID googleClientId ""
    "OAuth client id for Google sign-in")
velorinox_build_setting(VELORINOX_GOOGLE_CLIENT_SECRET googleClientSecret ""
    "OAuth client secret for Google sign-in")
velorinox_build_setting(VELORINOX_GOOGLE_AUTHORIZATION_URL googleAuthorizationUrl
    "https://accounts.google.com/o/oauth2/v2/auth"
    "Google's OAuth 2.0 authorization endpoint")
velorinox_build_setting(VELORINOX_GOOGLE_TOKEN_URL googleTokenUrl "https://oauth2.googleapis.com/token"
    "Google's OAuth 2.0 token endpoint")
velorinox_build_setting(VELORINOX_GOOGLE_API_DOMAIN googleApiDomain "googleapis.com"
    "Domain of Google's API hosts; failed replies from them are logged during a Google sign-in")
velorinox_build_setting(VELORINOX_APPLE_CLIENT_ID appleClientId ""
    "Service id for Apple sign-in")
velorinox_build_setting(VELORINOX_ANT_NETWORK_KEY antNetworkKey ""
    "ANT+ network key as 16 hexadecimal digits")
velorinox_build_setting(VELORINOX_CONTROL_FILE_KEY controlFileKey ""
    "Key of the encrypted control files, 64 hexadecimal digits")
velorinox_build_setting(VELORINOX_CACHE_KEY cacheKey ""
    "Key of the encrypted catalogue cache, 64 hexadecimal digits")
velorinox_build_setting(VELORINOX_SUPPORT_EMAIL supportEmail "support@velorin.invalid"
    "Support address named to riders who send their logs by e-mail")
velorinox_build_setting(VELORINOX_MAP_TILE_API_KEY mapTileApiKey ""
    "API key of the map-tile service")
velorinox_build_setting(VELORINOX_MAP_TILE_HOST mapTileHost "https://tiles.invalid"
    "Base address of the map-tile service (scheme and host, no path); the maps give the path")
velorinox_build_setting(VELORINOX_LIVE_ENDPOINT liveEndpoint "wss://live.invalid/live"
    "WebSocket address of the live server (wss, path /live)")
velorinox_build_setting(VELORINOX_LIVE_CREDENTIAL liveCredential ""
    "Deployment credential sent as the Bearer token of the live server's handshake")
velorinox_build_setting(VELORINOX_STATIC_CONTENT_HOST staticContentHost "https://static.invalid"
    "Base address of the maker's static-content host (ride-description archive)")
velorinox_build_setting(VELORINOX_WORKOUT_WEBSITE workoutWebsite ""
    "Website the workout chooser names for making workouts of one's own; empty for the maker's website")

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/buildsettings.h CONTENT
"// Generated at configure time from the build settings; never commit or log these values.
#pragma once

namespace velorin::build {

@VELORINOX_BUILD_SETTING_LINES@
} // namespace velorin::build
" @ONLY)
