// matchday: the game. From the splash (sign-in at the backend, remote
// configuration, the customer record) through the networking root scene to
// the main scene, whose launch loading screen runs the start-up data chain
// and hands over to the launch flow, which takes a new user through
// onboarding and club creation and shows a returning user the landing
// screen. In an SDL2 window, or with --headless the same program without
// one. --script drives it with pointer and key events (docs/input-script.md)
// and writes the screenshots it asks for.
#include "GameMatch.h"
#include "MatchTacticsPanel.h"
#include "GameScreens.h"
#include "GameTutorialMatch.h"
#include "GameUi.h"
#include "LoadingSceneView.h"
#include "MatchConnectionWarning.h"
#include "OnlineMatch.h"
#include "MenuCutSceneView.h"
#include "PackOpeningView.h"
#include "SessionReport.h"
#if MATCHDAY_DEVELOPER_TOOLS
#include "GameModeSelect.h"
#include "ui/widgets/PlayerCardTemplates.h"
#include "devtools/DevGui.h"
#include "devtools/DevTools.h"
#endif

#include "app/account/CustomerDataController.h"
#include "app/analytics/FirebaseEventLogger.h"
#include "app/assets/AddressablesController.h"
#include "app/assets/ResourceController.h"
#include "app/assets/SpriteTextures.h"
#include "app/backend/AjaxRequest.h"
#include "app/backend/BackendConfig.h"
#include "app/backend/HttpExchange.h"
#include "app/core/AppControllerServices.h"
#include "app/core/GVXController.h"
#include "app/core/RenderPipelineAssets.h"
#include "app/core/SceneController.h"
#include "app/core/Translation.h"
#include "app/launch/AudioController.h"
#include "app/launch/IdentitySignIn.h"
#include "app/launch/InitGameSplashScreen.h"
#include "app/launch/LaunchFlow.h"
#include "app/launch/LaunchLoadingScreen.h"
#include "app/launch/NotificationController.h"
#include "app/launch/PromoAdvertController.h"
#include "app/launch/RateAppManager.h"
#include "app/launch/RemoteConfig.h"
#include "app/launch/RuntimeErrorHandler.h"
#include "app/launch/SplashController.h"
#include "app/launch/TrackingConsent.h"
#include "app/launch/TutorialController.h"
#include "clans/hub/ClanHub.h"
#include "clans/screens/ClanScreens.h"
#include "economy/cosmetics/CosmeticScreens.h"
#include "economy/screens/ShopScreens.h"
#include "economy/shop/ShopInstall.h"
#include "match/cutscenes/OnboardingModelScene.h"
#include "match/scene/MatchSceneController.h"
#include "net/ClientServer.h"
#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/InputScript.h"
#include "platform/Time.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "GameSoundOutput.h"
#include "platform/audio/AudioListener.h"
#include "MatchOverlay.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/GlWindow.h"
#include "platform/gl/InterfaceFrame.h"
#include "platform/gl/UiOverlay.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "ui/shell/UIController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "ui/club/map/TZLMap.h"
#include "ui/club/onboarding/SmallClubScreens.h"
#include "ui/club/screens/ClubScreenHooks.h"
#include "ui/launch/LaunchScreenTypes.h"
#if MATCHDAY_DEVELOPER_TOOLS
#include "ui/launch/RateAppPanel.h"
#endif
#include "ui/launch/SplashView.h"
#include "ui/launch/VersionControlModalUI.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace {

struct Options {
    std::string backend;
    std::string caFile;
    std::string dataFolder = MATCHDAY_DATA_FOLDER;
    std::string appData = "userdata";
    std::string scriptFile;
    std::string shotFolder = ".";
    std::string appVersion;
    std::string language = "en_EN";
    std::string device = "matchday-device";
    std::string sessionReport;
    std::string chatServer;
    std::string store;
    bool headless = false;
    bool testAccount = false;
    bool gameModeSelect = false;
    bool online = false;
    bool touch = false;
    int width = 1280;
    int height = 720;
    int matchSpeed = 4;
    double quitAfter = 0;  // seconds; 0: until the window closes or the script quits
    double frameStep = 0;  // seconds a frame counts as; 0: as long as it took
};

// The program's clock: seconds since it started.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The analytics, attribution and crash-report events: one JSON line each,
// appended to the event log; attribution lines only with the user's consent.
void openEventLog(const std::filesystem::path& file) {
    auto out = std::make_shared<std::ofstream>(file, std::ios::app);
    auto lock = std::make_shared<std::mutex>();
    FirebaseEventLogger::SetSink([out, lock](std::string_view line) {
        if (!GVX::TrackingConsent::LineAllowed(line)) return;
        std::lock_guard guard(*lock);
        *out << line << "\n";
        out->flush();
    });
}

// Where the club creation screen keeps its captain's 3D model, in window
// pixels from the top left; empty on another screen.
GVX::OnboardingModelScene::Place clubModelPlace(int windowHeight) {
    GVX::OnboardingModelScene::Place place{};
    if (GVX::UIController::CurrentScreen != GVX::UIConstants::Screen::ClubCreation || !GVX::UIController::Instance)
        return place;
    GameObject* screen = GVX::UIController::Instance->GetCurrentScreen();
    Transform* part = screen ? screen->transform()->Find("Content/3DModelPlaceholder/Model") : nullptr;
    auto* rect = part ? part->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
    auto* canvas = part ? part->gameObject()->GetComponentInParent<ui::Canvas>() : nullptr;
    if (!rect || !canvas || !part->gameObject()->activeInHierarchy()) return place;
    const float k = canvas->rootCanvas()->scaleFactor();
    const ui::Rect r = rect->canvasRect();
    place.x = r.x * k;
    place.y = static_cast<float>(windowHeight) - (r.y + r.height) * k;
    place.width = r.width * k;
    place.height = r.height * k;
    return place;
}

std::string hostAndPort(const std::string& url) {
    std::string host = url.substr(url.find("://") == std::string::npos ? 0 : url.find("://") + 3);
    host = host.substr(0, host.find('/'));
    if (host.rfind("localhost:", 0) == 0) host = "127.0.0.1" + host.substr(9);
    return host;
}

int run(const Options& options) {
    namespace fs = std::filesystem;
    fs::create_directories(options.appData);
    Resources::SetDataFolder(options.dataFolder);
    Preferences::UseFile(fs::path(options.appData) / "preferences.sqlite");
    Preferences::SetString("PrefLang", options.language);
    Translation::LoadTranslationFromFile();
    openEventLog(fs::path(options.appData) / "events.jsonl");

    GVX::BackendConfig config;
    config.mainBaseAddress = options.backend;
    config.datapackBaseAddress = options.backend;
    config.caFile = options.caFile;
    if (!options.appVersion.empty()) config.appVersion = options.appVersion;
    GVX::BackendConfig::Set(config);

    if (options.frameStep > 0) FrameLoop::Instance().Reset(std::make_shared<ManualClock>());
    else FrameLoop::Instance().Reset();
    std::unique_ptr<gl::GlWindow> window;
    std::unique_ptr<gl::GlRenderer> renderer;
    if (!options.headless) {
        window = std::make_unique<gl::GlWindow>("Matchday", options.width, options.height);
        renderer = std::make_unique<gl::GlRenderer>();
        // The splash keeps the screen from dimming or sleeping while the game runs.
        GVX::SplashController::KeepScreenAwake = [] {
            SDL_DisableScreenSaver();
            std::printf("screen sleep %s\n", SDL_IsScreenSaverEnabled() ? "on" : "off");
        };
    }

    std::optional<InputScript> script;
    bool quit = false;
    std::vector<std::string> shots;
    if (!options.scriptFile.empty()) {
        script = InputScript::Load(options.scriptFile);
        script->SetScreenHeight(static_cast<float>(options.height));
        script->onShot = [&shots](const std::string& path) { shots.push_back(path); };
        script->onQuit = [&quit] { quit = true; };
        // The script's pointer as a finger: in a window its events go into
        // the window's queue as a touch screen's would, and come back from
        // it as every event does.
        if (options.touch) {
            script->SetPointer(InputScript::Pointer::Touch);
            if (window) script->takePointer = [&window](InputScript::PointerPhase phase, float x, float y) {
                using Phase = InputScript::PointerPhase;
                SDL_Event e{};
                e.type = phase == Phase::Down ? SDL_FINGERDOWN : phase == Phase::Up ? SDL_FINGERUP : SDL_FINGERMOTION;
                e.tfinger.timestamp = SDL_GetTicks();
                e.tfinger.touchId = 1;
                e.tfinger.fingerId = 0;
                e.tfinger.x = x / static_cast<float>(window->width());
                e.tfinger.y = y / static_cast<float>(window->height());
                e.tfinger.pressure = 1;
                SDL_PushEvent(&e);
                return true;
            };
        }
    }
    // The maintenance screen's one button ends the game.
    GVX::MaintenanceModeScreen::QuitApplication = [&quit] { quit = true; };
    // The script runs on the frame clock, the time the screens' animations
    // see: on a loaded machine a frame may take longer than a script's
    // delay, and a tap timed on the wall clock would land before the screen
    // it is meant for has had a frame to settle.
    auto signal = [&script](const std::string& event) {
        if (script) script->Signal(event, Time::unscaledTime());
    };

    // The log: the error stream, and the error handler's ring.
    Debug::SetSink([](Debug::Level level, std::string_view line) {
        std::cerr << line << "\n";
        GVX::RuntimeErrorHandler::OnDebugLine(level, line);
    });

    // The menu shell's canvases sort on two layers: the menus, and the modals.
    ui::Canvas::SetSortingLayers({"Default", "Modal"});
    game::GameUi ui(options.width, options.height);
    game::GameScreens screens(ui);
    screens.Install();
    // The clans: the screens' types and records before the shell starts,
    // and the hub the start-up data chain makes from the customer record,
    // on the chat server --chat-server names (else the remote configuration).
    GVX::ClanScreens::Register();
    // The members' division crests are the asset service's.
    GVX::ClanScreens::LoadDivisionCrest = GVX::UIController::LoadDivisionCrest;
    // The shop's screens and the cosmetic modals, which the top bar and the
    // club's profile open.
    GVX::ShopScreens::Register();
    GVX::CosmeticScreens::Register();
    // The start-up's screens and modals; the version panel's store page.
    GVX::LaunchScreenTypes::Register();
    GVX::VersionControlModalUI::OpenStorePage = [] { std::printf("store page asked for\n"); };
    // The rate panel's redirect for a high rating goes the same way, with
    // the page's address.
    GVX::RateAppManager::OpenStorePage = [](const std::string& address) {
        std::printf("store page asked for %s\n", address.c_str());
    };
    if (options.chatServer.empty()) GVX::ClanHub::Install();
    else GVX::ClanHub::Install([address = options.chatServer] { return address; });
    // The club map's clans building opens the clan home for a member.
    GVX::ClubScreenHooks::Current().isInClan = [] {
        const GVX::ClanController* hub = GVX::ClanHub::Controller();
        return hub && hub->UserHasClan();
    };
    game::SessionReport report(options.sessionReport);
#if MATCHDAY_DEVELOPER_TOOLS
    // F6 in the menus takes the match-day entry's Tutorial route; the
    // Up-arrow key and the other function keys open the developer tools
    // (devtools/DevTools.h), from the keyboard as from a script. The tools
    // draw their windows in a layer of their own over the game's frame
    // (devtools/DevGui.h), in a window only; it hears the window's and the
    // script's pointer, keys and text before the game does.
    std::unique_ptr<game::dev::DevTools> devtools;
    std::unique_ptr<game::dev::DevGui> devGui;
    auto developerKey = [&devtools](const std::string& key) {
        if (key == "F6") game::GameTutorialMatch::TakeTutorialRoute();
        else if (devtools) devtools->OnKey(key, Time::unscaledTime());
    };
    if (window) {
        try {
            devGui = std::make_unique<game::dev::DevGui>(window->width(), window->height());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "matchday: no developer tools' windows (%s)\n", e.what());
        }
        window->onEvent = [&devGui, developerKey](const SDL_Event& e) {
            if (devGui && devGui->OnEvent(e)) return true;
            if (e.type == SDL_KEYDOWN && !e.key.repeat) developerKey(SDL_GetKeyName(e.key.keysym.sym));
            return false;
        };
    }
    if (script) {
        script->onKey = developerKey;
        using Phase = InputScript::PointerPhase;
        // A finger's events reach the layer from the window.
        script->takePointer = [&devGui, fingers = script->takePointer](Phase phase, float x, float y) {
            if (fingers) return fingers(phase, x, y);
            using P = game::dev::DevGui::Phase;
            return devGui && devGui->Pointer(phase == Phase::Down ? P::Down : phase == Phase::Up ? P::Up : P::Move, x, y);
        };
        script->takeKey = [&devGui](const std::string& key) { return devGui && devGui->Key(key); };
        script->takeText = [&devGui](const std::string& text) { return devGui && devGui->Text(text); };
    }
#endif
    game::PackOpeningView::Install(screens, window != nullptr, signal);
    game::MenuCutSceneView::Install(window != nullptr, signal);
    screens.onShown = [&signal, &report](const std::string& name) {
        report.Reached(name);
        const bool modal = name.size() > 5 && name.compare(name.size() - 5, 5, "Modal") == 0;
        signal((modal ? "modal:" : "screen:") + name);
    };
    GVX::LaunchFlow::Install();
    GVX::ResourceController::NetworkingRootScene = GVX::SplashController::NextScene;
    GVX::ResourceController::hooks.launchLoadingScreen = [&screens] {
        screens.ShowScreen(GVX::UIConstants::Screen::LaunchLoading);
    };
    GVX::ResourceController::hooks.mainScreenOn = [] {
        if (GVX::UIController::Instance) GVX::UIController::Instance->MainScreenEnabled(true);
    };
    GVX::ResourceController::hooks.clubCreationScreen = [] {
        if (GVX::UIController::Instance)
            GVX::UIController::Instance->ChangeScreen(GVX::UIConstants::Screen::ClubCreation, true);
    };
    // The player models' scene the captain choice loads and the tutorial
    // match's return waits for: in a window the captain options' 3D models
    // (the club creation's model is not part of the game); headless it
    // holds nothing.
    if (window) GVX::OnboardingModelScene::Register();
    else SceneManager::RegisterScene(GVX::ResourceController::PlayerModelScene, [](Scene&) {});

    // The persistent services: the app controller (its bus hears the
    // customer-data load from the first frame) and the error handler.
    GameObject* container = GameObject::Create("GameContainer");
    auto* controller = container->AddComponent<GVX::GVXController>();
    // The connectivity check times a TCP connection to the backend itself;
    // its status loop runs for the whole run (the connection icon, and the
    // lost-connection warning in a match).
    controller->Internet.pingAddress = hostAndPort(options.backend);
    controller->Internet.Start();
    // The scene controller on its persistent object "SceneManager", with its
    // own game camera under "CameraAnchor/GameCamera" (the camera the menus'
    // backdrop is drawn with, and the menus' audio listener; a match switches
    // both off while it runs): the seven render quality assets of the data
    // folder, the device's quality mode, and the game's event system as the
    // UI input it locks.
    GameObject* sceneManager = GameObject::Create(GVX::SceneController::ObjectName);
    GameObject* cameraAnchor = GameObject::Create("CameraAnchor", sceneManager->transform());
    GameObject* gameCamera = GameObject::Create("GameCamera", cameraAnchor->transform());
    auto* menuCamera = gameCamera->AddComponent<render::SceneCamera>();
    gameCamera->AddComponent<audio::AudioListener>();
    auto* scenes = sceneManager->AddComponent<GVX::SceneController>();
    scenes->SetQualityAssets(GVX::RenderPipelineAssets::Load());
    scenes->qualityMode = GVX::SceneController::QualityMode::MEDIUM;
    scenes->events = ui::EventSystem::current();
    // Each match sets its render quality as it starts.
    ME::MatchSceneController::sceneQuality = [](bool fastMode) {
        if (GVX::SceneController* c = GVX::SceneController::Instance())
            c->ChangeQuality(fastMode ? GVX::SceneController::QualitySetting::LOWEST
                                      : GVX::SceneController::QualitySetting::MATCH,
                             false);
    };
    // Back in the menus after a match, the UI input is unlocked.
    GVX::ResourceController::hooks.sceneEventsEnabled = [] {
        if (GVX::SceneController* c = GVX::SceneController::Instance()) c->SetEventsEnabled(true);
    };
#if MATCHDAY_DEVELOPER_TOOLS
    // The developer keys: G with 1 to 3 the quality mode; C with 1 to 3 the
    // division cut-scenes, C with 4 the level-up of the line-up's first player.
    GVX::SceneController::DeveloperKeys = true;
    GVX::SceneController::DeveloperCutScenes.championship = [] { GVX::ResourceController::LoadChampionshipScene(); };
    GVX::SceneController::DeveloperCutScenes.promotion = [] { GVX::ResourceController::LoadPromotedScene(); };
    GVX::SceneController::DeveloperCutScenes.relegation = [] { GVX::ResourceController::LoadRelegationScene(); };
    GVX::SceneController::DeveloperCutScenes.levelUp = [] { game::MenuCutSceneView::LoadPlayerLevelUp(); };
#endif
    auto* errors = container->AddComponent<GVX::RuntimeErrorHandler>();
    errors->dataFolder = options.appData;
    auto* notifications = container->AddComponent<GVX::NotificationController>();
    notifications->InstallHooks();
    notifications->OnShown = [&screens](const GVX::NotificationController::Scheduled& n) {
        screens.ShowNotification(n.title, n.text);
    };
    // The in-house adverts' holder and the user's stored choices on them.
    container->AddComponent<GVX::PromoAdvertController>();

    // Sound through the platform's audio device, in a window only; clips are
    // the WAV files under the data folder's audio/ (a missing one is silent).
    std::unique_ptr<audio::AudioDevice> sound;
    if (window) {
        sound = std::make_unique<audio::AudioDevice>();
        if (!sound->available()) std::fprintf(stderr, "matchday: no sound (%s)\n", sound->problem().c_str());
    }
    matchview::GameSoundOutput soundOutput(sound.get(), options.dataFolder);
    GameObject::Create("AudioController")->AddComponent<GVX::AudioController>();
    // The asset service: art by key from the catalogue, and the player cards
    // of the dialogs from the templates the menus install.
    GameObject::Create("AddressablesController")->AddComponent<GVX::AddressablesController>();
    GVX::AppControllerServices::PlayMenuMusic = [] {
        if (GVX::AudioController::Instance)
            GVX::AudioController::Instance->LoadBackgroundMusic(GVX::AudioController::SoundToPlay::MENU_BACKGROUND);
    };
    CustomerDataController::Instance().Events = &controller->Events;
    screens.Listen(controller->Events);
    // The connectivity check's warning in a match scene, where the menu
    // shell's modal stack does not live.
    game::MatchConnectionWarning connectionWarning(controller->Events, options.width, options.height);
    connectionWarning.onChange = [&signal](const std::string& text) {
        std::printf("match connection warning %s\n", text.empty() ? "closed" : "shown");
        signal(text.empty() ? "warning:closed" : "warning:shown");
    };
    // The shop's loader, which the start-up chain makes and fills with the
    // backend's products; its purchases are the backend's requests.
    GVX::ShopInstall::Install([controller] { return &controller->Events; }, [controller]() -> GVX::ShopInstall::Send {
        return [controller](const auto& request) { controller->ServerCallController->RequestServerCall(request); };
    }, options.store);

    SceneManager::RegisterScene("Splash", [&](Scene&) {
        GameObject::Create("SplashController")->AddComponent<GVX::SplashController>();
        GVX::SplashView::Create();
        auto* init = GameObject::Create("InitGameSplashScreen")->AddComponent<GVX::InitGameSplashScreen>();
        init->StartSignIn = [&options, &screens] {
            GameObject* go = GameObject::Create("FirebaseControllerAuthentication");
            auto* identity = go->AddComponent<GVX::IdentitySignIn>();
            identity->identityFile = (std::filesystem::path(options.appData) / "identity.json").string();
            identity->deviceId = options.device;
            identity->testAccount = options.testAccount;
            identity->OnError = [&screens](const std::string& message) {
                screens.ShowFailure(message, [] {
                    if (GVX::IdentitySignIn::Instance) GVX::IdentitySignIn::Instance->AuthenticateUser();
                });
            };
            identity->OnSignedIn = [&screens] {
                screens.CloseFailure();
                GVX::FirebaseController::Fetch();
            };
            identity->OnBeginLoadOfOtherUser = [] { SceneManager::LoadScene("Splash", LoadSceneMode::Single); };
            identity->AuthenticateUser();
        };
    });
    SceneManager::RegisterScene(GVX::SplashController::NextScene, [](Scene&) {
        GameObject::Create("ClientServer")->AddComponent<QuillonSpace::ClientServer>();
    });
    // The loading scene the way back from a match to the menus shows.
    game::LoadingSceneView::Register();
    SceneManager::RegisterScene(GVX::ResourceController::MainScene, [&screens, &options](Scene&) {
        GameObject::Create("MainCamera");
        GameObject::Create("TutorialController")->AddComponent<GVX::TutorialController>();
        // The menus: the shell with the club map behind it, each load anew.
        screens.BuildShell(options.width, options.height);
        // The first load runs start-up; later ones come back from a match.
        if (GVX::GVXController::GameLoaded) return;
        // A withdrawal of consent stored at the backend holds at every start.
        GVX::TrackingConsent::Apply();
        GameObject::Create("LaunchLoadingScreen")->AddComponent<GVX::LaunchLoadingScreen>();
    });
    // Frames of a set length make a session repeatable: so do the match
    // picture's random choices, drawn from a set seed.
    game::GameMatch match({options.dataFolder, options.matchSpeed - 1, options.width, options.height, !options.headless,
                           options.frameStep > 0 ? std::optional<std::uint32_t>(1) : std::nullopt});
    match.Install();
    match.onStart = [&report] { report.Account(); };
    match.onReport = [&report](int home, int away, const std::string& hash, int pauses, int answers) {
        report.Match(home, away, hash, pauses, answers);
    };
    match.onTactics = [&signal] { signal("tactics"); };
    match.onTacticsAllowed = [&signal] { signal("tactics-allowed"); };
    match.onScorer = [&signal] { signal("scorer"); };
    match.onPause = [&signal] {
        // The tutorial match signals its pauses by the step they teach.
        if (!GVX::GVXController::launchTutorial) signal("pause");
    };
    // The guided tutorial match, from the captain choice when the remote
    // configuration's "MatchTutorial" is on.
    game::GameTutorialMatch tutorial({options.width, options.height});
    tutorial.Install();
    tutorial.onSignal = signal;
    tutorial.onReached = [&report, &signal](const std::string& name) {
        std::printf("shown %s\n", name.c_str());
        report.Reached(name);
        signal("screen:" + name);
    };
    tutorial.onLeave = [&match] { match.Leave(); };
    std::unique_ptr<game::OnlineMatch> online;
    if (script) script->onPoint = [&tutorial, &match, &online](const std::string& name, float& x, float& y) {
        return tutorial.ScriptPoint(name, x, y) || match.ScriptPoint(name, x, y) ||
               (online && online->ScriptPoint(name, x, y)) || game::MatchTacticsPanel::ScriptPoint(name, x, y);
    };
#if MATCHDAY_DEVELOPER_TOOLS
    // The developer tools' widgets by the names they mark.
    if (script) script->onPoint = [others = std::move(script->onPoint), &devGui](const std::string& name, float& x, float& y) {
        return others(name, x, y) || (devGui && devGui->Point(name, x, y));
    };
#endif
    // With --online the division matches go through the backend's matchmaking.
    if (options.online) {
        online = std::make_unique<game::OnlineMatch>(
            game::OnlineMatch::Options{options.width, options.height, !options.headless,
                                       (fs::path(options.appData) / "online-match.json").string(), options.dataFolder});
        online->Install();
        online->onStart = [&report] { report.Account(); };
        online->onPause = [&signal] { signal("pause"); };
        online->onPlaying = [&signal] { signal("online:match"); };
        online->onBanner = [&signal](const std::string& banner, const std::string& text) {
            if (!text.empty()) signal("online:banner:" + banner);
        };
        online->onEmote = [&signal](int, int) { signal("online:emote"); };
        online->onTactics = [&signal] { signal("online:tactics"); };
        online->onScorer = [&signal] { signal("scorer"); };
        match.onlineMatchOn = [&online] { return online && online->InMatchScene(); };
        online->onReport = [&report, &signal](int home, int away, const std::string& end, int pauses, int answers) {
            (void)end;  // printed by the online match itself
            report.Match(home, away, "", pauses, answers);
            signal("online:end");
        };
    }
    SceneManager::AddSceneLoadedListener([&signal](Scene& scene, LoadSceneMode) {
        std::printf("scene %s\n", scene.name().c_str());
        signal("scene:" + scene.name());
    });
#if MATCHDAY_DEVELOPER_TOOLS
    SceneManager::RegisterScene(game::GameModeSelect::SceneName, [&screens](Scene&) {
        // The card templates it fetches are the interface's, made in code:
        // their makers are installed as the menus install them.
        GVX::InstallPlayerCardTemplates();
        game::GameModeSelect::Show([&screens](const std::string& name) { screens.Announce(name); });
    });
    // Its window is the developer tools' layer's: without a window the game starts as usual.
    if (options.gameModeSelect && !devGui)
        std::fprintf(stderr, "matchday: the game-mode select needs a window; starting as usual\n");
    SceneManager::LoadScene(options.gameModeSelect && devGui ? game::GameModeSelect::SceneName : "Splash",
                            LoadSceneMode::Single);
#else
    SceneManager::LoadScene("Splash", LoadSceneMode::Single);
#endif

    // The menus' backdrop, seen through the menu camera.
    render::RenderScene scene;
    menuCamera->camera.backgroundColor = {0.04f, 0.06f, 0.12f, 1};
    menuCamera->SetScene(&scene);
    gl::UiOverlay overlay;
    // UI images draw the picture their sprite key names: the asset
    // service's sprites and the image service's pictures.
    overlay.textureLookup = SpriteTextures::FindTexture;
#if MATCHDAY_DEVELOPER_TOOLS
    devtools = std::make_unique<game::dev::DevTools>(game::dev::DevTools::Hooks{
        [&screens](const std::string& name) { screens.Announce(name); },
        [&match, &scene]() -> render::RenderScene* {
            if (match.Showing()) return &match.scene();
            GVX::TZLMap* map = GVX::TZLMap::Instance.get();
            return map ? &map->scene : &scene;
        },
        [&match, &online] { return match.Showing() || (online && online->Showing()); },
        [] { return GVX::RateAppPanel::Show(); },
        (std::filesystem::path(options.appData) / "Recording").string(), options.width, options.height});
#endif

    std::string drawnPipeline;
    const auto start = std::chrono::steady_clock::now();
    std::size_t missesTold = 0;
    while (!quit) {
        if (window && !window->PumpEvents()) break;
        const double now = secondsSince(start);
        if (options.quitAfter > 0 && now > options.quitAfter) break;
        if (ManualClock* steps = FrameLoop::Instance().manualClock()) {
            // A frame of a set length waits for the backend's answers under
            // way, so that each lands in the same frame every run, however
            // quick the backend is (within the exchanges' own time-out).
            if (GVX::HttpExchange::Running() > 0) {
                while (GVX::HttpExchange::Running() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                // The caller's thread hands the answer on as the exchange ends.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            steps->Advance(options.frameStep);
        }
        if (script) {
            script->Update(Time::unscaledTime());
            // A command left out for want of its point is told as it happens:
            // a session stuck on a step shows which tap found nothing.
            for (; missesTold < script->missed().size(); ++missesTold)
                std::fprintf(stderr, "matchday: %s: %s\n", options.scriptFile.c_str(), script->missed()[missesTold].c_str());
        }
        FrameLoop::Instance().RunFrame();
        // The chat service's callbacks, on this thread.
        GVX::ClanHub::Pump(now);
        if (script && script->quitRequested()) quit = true;

        screens.Update();
        match.Update();
        tutorial.Update();
        if (online) online->Update(now);
#if MATCHDAY_DEVELOPER_TOOLS
        devtools->Update(Time::unscaledTime());
#endif

        if (window) {
            const bool onlineMatch = online && online->Showing();
            const bool inMatch = match.Showing() || onlineMatch;
            ui.SetVisible(!inMatch);
            // The club map stands behind the menus while it lives.
            GVX::TZLMap* map = GVX::TZLMap::Instance.get();
            if (map && !inMatch) map->MapCamera.SetSurfaceSize(window->width(), window->height());
            render::RenderScene* opening = inMatch ? nullptr : game::PackOpeningView::Scene(window->width(), window->height());
            render::RenderScene& behind =
                onlineMatch ? online->scene() : inMatch ? match.scene() : opening ? *opening : map ? map->scene : scene;
            // A menu cut-scene's people stand over the menus or the match,
            // under the cut-scene's own canvas.
            const game::MenuCutSceneView::Picture cutScene =
                game::MenuCutSceneView::Frame(window->width(), window->height(), menuCamera->camera);
            matchview::MatchOverlay* matchOverlay = onlineMatch && online->overlay() ? online->overlay()
                                                    : inMatch && match.overlay()      ? match.overlay()
                                                                                      : nullptr;
            if (matchOverlay) {
                renderer->Render(behind, window->width(), window->height());
                render::OverlayBatch above;
                renderer->DrawOverlay(matchOverlay->Draw(cutScene.scene ? cutScene.canvas : nullptr, above),
                                      window->width(), window->height());
                if (cutScene.scene) {
                    renderer->Render(*cutScene.scene, window->width(), window->height());
                    renderer->DrawOverlay(above, window->width(), window->height());
                }
            } else {
                // The captain options stand on the captain choice screen, the
                // picked captain in the club's kit on the club creation's:
                // behind the interface, which draws its toasts and dialogs
                // over them.
                static const std::vector<render::RenderScene*> none;
                const GVX::UIConstants::Screen showing = GVX::UIController::CurrentScreen;
                const bool models = !opening && (showing == GVX::UIConstants::Screen::ChooseCaptainTC ||
                                                 showing == GVX::UIConstants::Screen::ClubCreation);
                gl::DrawInterfaceFrame(*renderer, behind,
                                       models ? GVX::OnboardingModelScene::Frame(window->width(), window->height(),
                                                                                 Time::unscaledDeltaTime(),
                                                                                 clubModelPlace(window->height()))
                                              : none,
                                       overlay, ui.Draw(), cutScene.scene, cutScene.canvas, window->width(),
                                       window->height());
            }
#if MATCHDAY_DEVELOPER_TOOLS
            // The developer tools' windows over the frame: in the recorder's
            // pictures and the screenshots.
            if (devGui)
                devGui->Frame(window->width(), window->height(), Time::unscaledDeltaTime(), [&devtools] {
                    game::GameModeSelect::Draw();
                    devtools->Draw();
                });
            devtools->AfterFrame(window->width(), window->height(), Time::unscaledTime(), [&](render::Texture& into) {
                renderer->ReadWindow(into, window->width(), window->height());
            });
#endif
            // The render pipeline the frame was drawn with, when it changes.
            if (renderer->Applied().pipeline != drawnPipeline) {
                const gl::GlRenderer::AppliedPipeline& drawn = renderer->Applied();
                drawnPipeline = drawn.pipeline;
                std::printf("renderer draws with %s (%d lights, %d bones)\n",
                            drawn.pipeline.empty() ? "the built-in settings" : drawn.pipeline.c_str(),
                            drawn.directionalLights, drawn.skinWeights);
            }
            for (const std::string& shot : shots) {
                render::Texture pixels(window->width(), window->height());
                renderer->ReadWindow(pixels, window->width(), window->height());
                const auto path = std::filesystem::path(options.shotFolder) / shot;
                if (!pixels.WritePNG(path.string())) std::fprintf(stderr, "matchday: cannot write %s\n", path.c_str());
                else std::printf("shot %s\n", path.c_str());
            }
            shots.clear();
            window->Present();
        } else {
            ui.Draw();
            for (const std::string& shot : shots) std::fprintf(stderr, "matchday: no window for the shot %s\n", shot.c_str());
            shots.clear();
        }
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::milliseconds(window ? 5 : 10));
    }
    report.Account();
    report.Write();
#if MATCHDAY_DEVELOPER_TOOLS
    if (script) {
        script->onKey = nullptr;
        script->takePointer = nullptr;
        script->takeKey = nullptr;
        script->takeText = nullptr;
    }
    if (window) window->onEvent = nullptr;
    devGui.reset();
    devtools.reset();
#endif
    online.reset();
    // Leaving the app: the reminders for while it is away.
    FrameLoop::Instance().SetApplicationPaused(true);
    screens.Unlisten();
    CustomerDataController::Instance().Events = nullptr;
    CustomerDataController::Instance().ShowVersionControlPopup = nullptr;
    // Requests still in flight end before the objects they answer to go.
    const auto drain = std::chrono::steady_clock::now();
    while (AjaxRequest::InFlight() > 0 && secondsSince(drain) < 5) {
        FrameLoop::Instance().RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    GVX::ClanHub::Uninstall();
    GVX::ShopInstall::Uninstall();
    game::PackOpeningView::Uninstall();
    game::MenuCutSceneView::Uninstall();
    GVX::MaintenanceModeScreen::QuitApplication = nullptr;
    FrameLoop::Instance().Reset();
    Debug::SetSink({});
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Matchday: the game, from the splash to the match and back."};
    app.add_option("--backend", options.backend, "the backend's base address, ending in /")->required();
    app.add_option("--ca", options.caFile, "the one CA file to trust")->required()->check(CLI::ExistingFile);
    app.add_option("--data", options.dataFolder, "the installation data folder")->check(CLI::ExistingDirectory);
    app.add_option("--app-data", options.appData, "the app's own data folder (identity, preferences, event log)");
    app.add_option("--script", options.scriptFile, "an input script to play (docs/input-script.md)")
        ->check(CLI::ExistingFile);
    app.add_option("--shots", options.shotFolder, "the folder the script's screenshots go to");
    app.add_option("--app-version", options.appVersion, "the application version the version check sees");
    app.add_option("--language", options.language, "the language code of the texts (en_EN, ...)");
    app.add_option("--device", options.device, "the device id of a first sign-in");
    app.add_flag("--test-account", options.testAccount, "a first sign-in asks for a test account");
#if MATCHDAY_DEVELOPER_TOOLS
    app.add_flag("--game-mode-select", options.gameModeSelect,
                 "developer builds: start at the game-mode select (as usual, new-season test, no launch flow)");
#endif
    app.add_flag("--online", options.online,
                 "division matches through the backend's matchmaking, on the match server it hands over");
    app.add_option("--chat-server", options.chatServer,
                   "the clan chat server's address (nats://host:port); default: the remote configuration's");
    app.add_option("--store", options.store,
                   "the in-app store stand-in's address (http://127.0.0.1:PORT/), which sells the coin and cash bundles");
    app.add_option("--session-report", options.sessionReport,
                   "write the screens reached, the matches and the account before and after to this JSON file");
    app.add_flag("--touch", options.touch,
                 "the script's pointer is a finger (in a window: the window's touch events), not the mouse");
    app.add_flag("--headless", options.headless, "no window: the same program, nothing drawn");
    app.add_option("--width", options.width, "window width in pixels")->check(CLI::Range(320, 8192));
    app.add_option("--height", options.height, "window height in pixels")->check(CLI::Range(240, 8192));
    app.add_option("--match-speed", options.matchSpeed, "the match's speed level, 1 (real time) to 6 (as fast as it goes)")
        ->check(CLI::Range(1, 6));
    app.add_option("--frame-step", options.frameStep,
                   "every frame counts as this many seconds, however long it took: a scripted session plays "
                   "its frames alike every run")
        ->check(CLI::Range(0.001, 0.25));
    app.add_option("--quit-after", options.quitAfter, "quit after this many seconds")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    if (options.backend.empty() || options.backend.back() != '/') options.backend += '/';
    try {
        return run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "matchday: %s\n", e.what());
        return 1;
    }
}
