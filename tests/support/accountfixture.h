#pragma once

#include "core/clock.h"
#include "services/signinflows.h"
#include "tests/support/fakehttpserver.h"

#include <QByteArray>
#include <QString>

#include <memory>

class VelorinSettings;

namespace velorin::network {
class VelorinApiClient;
}

namespace velorin::services {
class CredentialStore;
class ProfileSettings;
class VelorinAccountHandler;
}

namespace velorin::test {

// Sign-in flows a test drives by hand: they count their starts and report nothing until
// the test emits their signals.
class ScriptedGoogleSignIn : public services::GoogleSignInFlow {
public:
    using GoogleSignInFlow::GoogleSignInFlow;
    void performAuthorization() override { ++started; }
    int started = 0;
};

class ScriptedAppleSignIn : public services::AppleSignInFlow {
public:
    using AppleSignInFlow::AppleSignInFlow;
    void performSignIn() override { ++started; }
    int started = 0;
};

// A real account handler whose web service is a fake server on 127.0.0.1, for tests of
// what sits on top of the account (sign-in pages, sign-in flows). Build it inside a
// TempEnvironment: the saved profiles go to the settings there. The service answers
// "/api/user" with an enabled account until the test routes something else.
class AccountFixture {
public:
    static constexpr char userPath[] = "/api/user";
    // The dummy API key the client sends; tests look for it in the logs.
    static constexpr char apiKey[] = "ApiKeyForTest5Only";

    AccountFixture(services::SignInHandlerFactory signInHandlers, const util::time::Clock& clock);
    ~AccountFixture();
    AccountFixture(const AccountFixture&) = delete;
    AccountFixture& operator=(const AccountFixture&) = delete;

    bool isValid() const { return m_listening; }
    FakeHttpServer& api() { return m_api; }
    services::VelorinAccountHandler& handler() { return *m_handler; }
    services::ProfileSettings& profiles() { return *m_profiles; }
    network::VelorinApiClient& client() { return *m_client; }
    VelorinSettings& settings() { return *m_settings; }

    // Signs in the account of that id through the service as a sign-in flow would, and
    // waits (a few real seconds at most) until the handler reports it; false when it did not.
    bool signIn(int userId);

    // A "/api/user" answer that signs in an enabled account with a token that does not run
    // out during a test.
    static QByteArray userBody(int userId = 42);

private:
    FakeHttpServer m_api;
    bool m_listening = false;
    std::unique_ptr<VelorinSettings> m_settings;
    std::unique_ptr<services::CredentialStore> m_credentials;
    std::unique_ptr<services::ProfileSettings> m_profiles;
    std::unique_ptr<network::VelorinApiClient> m_client;
    std::unique_ptr<services::VelorinAccountHandler> m_handler;
};

} // namespace velorin::test
