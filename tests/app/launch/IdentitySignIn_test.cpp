// The device's sign-in against the real backend: the first start signs in
// anonymously and keeps the identity in an owner-only file, a later start
// signs the same user in again, and switching to another account reloads
// the app and loads that account's record, not the old one.
#include "app/account/CustomerDataController.h"
#include "app/backend/AjaxRequest.h"
#include "app/backend/BackendConfig.h"
#include "app/backend/FirebaseControllerAuthentication.h"
#include "app/backend/HttpExchange.h"
#include "app/launch/IdentitySignIn.h"
#include "platform/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "support/RealFrames.h"
#include "support/BackendProcess.h"
#include "support/StoredRecord.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

namespace {

using namespace GVX;
namespace fs = std::filesystem;

using testsupport::RunFramesUntil;

class IdentitySignInTest : public ::testing::Test {
protected:
    void SetUp() override {
        BackendConfig config;
        config.mainBaseAddress = backend.baseAddress();
        config.datapackBaseAddress = backend.baseAddress();
        config.caFile = backend.caFile().string();
        BackendConfig::Set(config);
        FrameLoop::Instance().Reset();
        CustomerDataController::FirebaseAuthDone = false;
        CustomerDataController::Instance().CustomerDataHolder.reset();
        dir = fs::temp_directory_path() / ("identity_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        RunFramesUntil([] { return AjaxRequest::InFlight() == 0; });
        FrameLoop::Instance().Reset();
        FirebaseControllerAuthentication::SignOut();
        CustomerDataController::FirebaseAuthDone = false;
        fs::remove_all(dir);
    }
    // A user made at the backend with a club name, its identity kept in a file.
    std::string makeUser(const std::string& file, const std::string& club) {
        HttpRequest request;
        request.method = "POST";
        request.url = backend.baseAddress() + "SignInAnonymously";
        request.body = R"({"deviceId": "other-device"})";
        request.caFile = backend.caFile().string();
        const auto reply = nlohmann::json::parse(HttpExchange::Perform(request).body);
        const std::string uid = reply["uid"];
        EXPECT_TRUE(IdentitySignIn::WriteIdentity(file, {uid, reply["refreshToken"]}));
        editStoredRecord(backend, uid, [&club](nlohmann::json& record) { record["Userdata"]["GVX_Club"]["Name"] = club; });
        return uid;
    }
    std::string loadedClub() const {
        const auto& holder = CustomerDataController::Instance().CustomerDataHolder;
        return holder ? holder->Userdata.GVX_Club.Name : "";
    }

    BackendProcess backend;
    fs::path dir;
};

TEST_F(IdentitySignInTest, TheFirstStartKeepsTheIdentityAndALaterStartSignsTheSameUserIn) {
    const std::string file = (dir / "identity.json").string();
    auto* first = GameObject::Create("FirebaseControllerAuthentication")->AddComponent<IdentitySignIn>();
    first->identityFile = file;
    first->AuthenticateUser();
    ASSERT_TRUE(RunFramesUntil([] { return CustomerDataController::FirebaseAuthDone; }));
    const auto kept = IdentitySignIn::ReadIdentity(file);
    ASSERT_TRUE(kept);
    EXPECT_EQ(FirebaseControllerAuthentication::CurrentUser()->uid, kept->uid);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);

    // The next start: the same user, no new account.
    FrameLoop::Instance().Reset();
    CustomerDataController::FirebaseAuthDone = false;
    FirebaseControllerAuthentication::SignOut();
    auto* again = GameObject::Create("FirebaseControllerAuthentication")->AddComponent<IdentitySignIn>();
    again->identityFile = file;
    again->AuthenticateUser();
    ASSERT_TRUE(RunFramesUntil([] { return CustomerDataController::FirebaseAuthDone; }));
    EXPECT_EQ(FirebaseControllerAuthentication::CurrentUser()->uid, kept->uid);
    int signIns = 0;
    for (const auto& r : backend.requests())
        if (r.value("target", "") == "/SignInAnonymously") ++signIns;
    EXPECT_EQ(signIns, 1);
}

TEST_F(IdentitySignInTest, SwitchingToAnotherAccountLoadsThatAccount) {
    const std::string fileA = (dir / "a.json").string(), fileB = (dir / "b.json").string();
    makeUser(fileA, "Ants FC");
    const std::string uidB = makeUser(fileB, "Bees FC");
    auto* identity = GameObject::Create("FirebaseControllerAuthentication")->AddComponent<IdentitySignIn>();
    identity->identityFile = fileA;
    int reloads = 0;
    identity->OnBeginLoadOfOtherUser = [&reloads] { ++reloads; };
    identity->AuthenticateUser();
    ASSERT_TRUE(RunFramesUntil([] { return CustomerDataController::FirebaseAuthDone; }));
    EXPECT_EQ(loadedClub(), "Ants FC");

    identity->SwitchAccount(fileB);
    ASSERT_TRUE(RunFramesUntil([&] { return reloads == 1 && CustomerDataController::FirebaseAuthDone; }));
    EXPECT_EQ(FirebaseControllerAuthentication::CurrentUser()->uid, uidB);
    EXPECT_EQ(loadedClub(), "Bees FC");
}

TEST_F(IdentitySignInTest, ABackendThatCannotBeReachedIsReportedAndTriedAgain) {
    BackendConfig config = BackendConfig::Get();
    config.mainBaseAddress = "https://localhost:1/";
    BackendConfig::Set(config);
    auto* identity = GameObject::Create("FirebaseControllerAuthentication")->AddComponent<IdentitySignIn>();
    identity->identityFile = (dir / "identity.json").string();
    identity->RetrySeconds = 0.05f;
    int errors = 0;
    identity->OnError = [&errors](const std::string&) { ++errors; };
    identity->AuthenticateUser();
    ASSERT_TRUE(RunFramesUntil([&] { return errors >= 2; }, std::chrono::seconds(20)));
    EXPECT_GE(identity->attempts(), 2);
    EXPECT_FALSE(FirebaseControllerAuthentication::CurrentUser());
}

}  // namespace
