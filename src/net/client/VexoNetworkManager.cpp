/*
 * Takes a client from matchmaking or a fixed address to a running connection, and down again. The
 * connect calls settle host, port and number of attempts and start the first one; Update then
 * moves everything on: it picks up the matchmaking result, handles the transport's events, retries
 * or rejoins, and steps the player and the plug. StopClient is the common way down. The transport
 * can be replaced or dropped while a frame's events are being handled, so Update tests it again or
 * returns after such calls.
 */
#include "net/client/VexoNetworkManager.h"

#include "net/ClientPlug.h"
#include "net/client/GameLiftClient.h"
#include "platform/Debug.h"

#include <charconv>
#include <random>

namespace QuillonSpace {

thread_local VexoNetworkManager* VexoNetworkManager::instance = nullptr;

namespace {

std::string RandomString(int n) {
    static constexpr char chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The general-purpose generator, apart from the engine's seeded one.
    std::mt19937 gen(std::random_device{}());
    // Both ends count: 0 to 35 covers the 36 characters, and the array's closing zero at index 36
    // is never drawn.
    std::uniform_int_distribution<int> pick(0, 35);
    std::string out;
    for (int i = 0; i < n; ++i) out += chars[pick(gen)];
    return out;
}

}  // namespace

VexoNetworkManager::VexoNetworkManager(ClientPlug* plug) : clientPlug(plug), randomId(RandomString(8)) {
    // The first manager made on a thread takes the slot; a later one leaves it alone while it is
    // held, and only the holder clears it on destruction.
    if (!instance) instance = this;
    if (clientPlug) clientPlug->vexoNetworkManager = this;
    transportOptions.peerTimeoutMs = 5000;
}

VexoNetworkManager::~VexoNetworkManager() {
    // Comes first, as the matchmaking search was given a reference to this manager.
    GameLiftClient::TerminateThread();
    if (clientPlug && clientPlug->vexoNetworkManager == this) clientPlug->vexoNetworkManager = nullptr;
    StopClient();
    if (instance == this) instance = nullptr;
}

void VexoNetworkManager::ConnectToServer(bool useGamelift) {
    // Remembered so that a rejoin, which calls ConnectToServer without an argument, goes back to
    // the same kind of address.
    use_gamelift = useGamelift;
    std::string host = networkAddress;
    std::int32_t p = port;
    if (useGamelift) {
        if (!connectionInfo) {
            Debug::LogError("VexoNetworkManager.ConnectToServer(): no connection information");
            return;
        }
        host = connectionInfo->ipAdress;
        const std::string& text = connectionInfo->port;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), p);
        // The whole text has to be a number: "1600x" stops at the x and is refused, and so is an
        // empty port. "70000" parses and is caught by the range check below.
        if (ec != std::errc() || end != text.data() + text.size()) {
            Debug::LogError("VexoNetworkManager.ConnectToServer(): the port \"" + text + "\" is not a number");
            return;
        }
        port = p;
    }
    if (p < 0 || p > 65535) {
        Debug::LogError("VexoNetworkManager.ConnectToServer(): the port " + std::to_string(p) +
                        " overflows an unsigned 16-bit number");
        return;
    }
    connectHost_ = host;
    connectPort_ = static_cast<std::uint16_t>(p);
    // Includes the attempt about to start: two failures take 3 to 2 and then 1, each starting
    // another attempt, and the third brings it to 0 and ends the retries.
    attemptsLeft_ = CONNECT_ATTEMPTS;
    StartAttempt();
}

void VexoNetworkManager::ConnectAsSpectator() {
    const auto first = spectatorIp.find_first_not_of(" \t\r\n");
    const auto last = spectatorIp.find_last_not_of(" \t\r\n");
    const std::string host = first == std::string::npos ? std::string() : spectatorIp.substr(first, last - first + 1);
    if (spectatorPort < 0 || spectatorPort > 65535) {
        Debug::LogError("VexoNetworkManager.ConnectAsSpectator(): the port " + std::to_string(spectatorPort) +
                        " overflows an unsigned 16-bit number");
        return;
    }
    connectHost_ = host;
    connectPort_ = static_cast<std::uint16_t>(spectatorPort);
    attemptsLeft_ = 1;
    StartAttempt();
}

void VexoNetworkManager::StartAttempt() {
    // StopClient zeroes the count, so it is carried across the call; without this the first
    // failure would end the retries.
    const int left = attemptsLeft_;
    StopClient();
    attemptsLeft_ = left;
    ++attemptsStarted_;
    transport_ = Transport::Connect(connectHost_, connectPort_, transportOptions);
    // With no transport there is no Disconnected event to trigger a retry, so the remaining
    // attempts are given up here.
    if (!transport_) attemptsLeft_ = 0;
}

void VexoNetworkManager::ConnectToGamelift(GVX::GVXConstants::MatchType matchType) {
    {
        std::lock_guard<std::mutex> lock(handover_);
        // A result left over from an earlier search would otherwise be taken by the next Update as
        // the answer to this one.
        pendingInfo_.reset();
    }
    connectionInfo.reset();
    matchmaking_ = true;
    GameLiftClient::FindGame(matchType, *this);
}

void VexoNetworkManager::SetConnectionInfo(ConnectionInfoData info) {
    // May run on the matchmaking thread, so it only parks the result; Update moves it to
    // connectionInfo on the owning thread.
    std::lock_guard<std::mutex> lock(handover_);
    pendingInfo_ = std::move(info);
}

void VexoNetworkManager::DisconnectThisClient(bool isMatchOver) {
    if (!isMatchOver && onInternetConnectionLost) onInternetConnectionLost();
    // A search still under way may yet deliver its result, but Update no longer looks for it, so
    // no connection opens after this.
    matchmaking_ = false;
    StopClient();
}

void VexoNetworkManager::StopClient() {
    if (localPlayer) localPlayer->Detach();
    // The plug's plain pointer is cleared before the player is freed, and the player goes before
    // the transport it was built on. With nothing connected the steps find nothing to do, so
    // repeated calls are fine.
    if (clientPlug && clientPlug->localPlayer == localPlayer.get()) clientPlug->localPlayer = nullptr;
    localPlayer.reset();
    if (transport_) transport_->Close(200);
    transport_.reset();
    connected_ = false;
    attemptsLeft_ = 0;
}

void VexoNetworkManager::GameLiftFailed(const std::string& message) {
    Debug::LogError("VexoNetworkManager: Error finding match. - " + message);
    if (clientPlug) clientPlug->EndMatchAbrupt(message);
}

void VexoNetworkManager::Update(double now) {
    // The backend's decision of a match lost for good arrives with no
    // connection up.
    if (clientPlug) clientPlug->PollMatchDecision();
    if (matchmaking_) {
        std::optional<ConnectionInfoData> info;
        {
            std::lock_guard<std::mutex> lock(handover_);
            info.swap(pendingInfo_);
        }
        if (info) {
            matchmaking_ = false;
            connectionInfo = std::move(info);
            ConnectToServer(true);
        } else if (GameLiftClient::failed && !GameLiftClient::Running()) {
            // Cleared before reporting, so the failure is told once and not again each frame.
            matchmaking_ = false;
            GameLiftFailed(GameLiftClient::failureMessage());
        }
    }
    if (transport_) {
        // What arrives now is stamped with this frame's time.
        if (clientPlug) clientPlug->SetFrameTime(now);
        std::vector<TransportEvent> events = transport_->Service(0);
        for (TransportEvent& e : events) {
            if (!transport_) {
                // A call of this frame ended the connection (the match end):
                // the server's calls that had already arrived behind it are
                // its last word (why the match ended) and are still handled.
                if (e.kind == TransportEvent::Kind::Message && clientPlug && e.object == NetObject::Match)
                    clientPlug->HandleCall(e.message, e.payload);
                continue;
            }
            switch (e.kind) {
                case TransportEvent::Kind::Connected:
                    connected_ = true;
                    // The rejoin has succeeded; left set, this mark would make a later failed
                    // connect count as a match lost for good.
                    rejoiningAfterLoss_ = false;
                    localPlayer = std::make_unique<VexoPlayer>(*transport_, e.connection);
                    if (onInternetConnectionFound) onInternetConnectionFound();
                    if (clientPlug) clientPlug->SetLocalPlayer(localPlayer.get());
                    break;
                case TransportEvent::Kind::Disconnected:
                    if (!connected_) {
                        // An attempt that never connected; at most three, back to back.
                        if (--attemptsLeft_ > 0) {
                            StartAttempt();
                            // The remaining events came from the transport that StartAttempt has
                            // just replaced, so they are not handled against the new one.
                            return;
                        }
                        transport_.reset();
                        // A rejoin after a lost connection that reached no
                        // server: the match is over for this client.
                        if (rejoiningAfterLoss_) {
                            rejoiningAfterLoss_ = false;
                            Debug::LogError("VexoNetworkManager: the match server cannot be reached again");
                            if (clientPlug) clientPlug->ConnectionLostForGood();
                        }
                        return;
                    }
                    // A lost transport is a lost connection: the app hears
                    // of it, and the match behaviour rejoins the match it
                    // was in (three attempts, as any connect).
                    connected_ = false;
                    // Drops attempts unused by the connect that had succeeded, so connecting()
                    // stays false unless the rejoin below sets a new count.
                    attemptsLeft_ = 0;
                    Debug::LogError("VexoNetworkManager: the connection to the match server is lost");
                    if (onInternetConnectionLost) onInternetConnectionLost();
                    if (localPlayer) localPlayer->Detach();
                    if (clientPlug) clientPlug->localPlayer = nullptr;
                    if (clientPlug && clientPlug->ConnectionLost()) {
                        ++rejoinsAfterLoss_;
                        rejoiningAfterLoss_ = true;
                        ConnectToServer();
                        return;
                    }
                    break;
                case TransportEvent::Kind::Message:
                    if (!clientPlug) break;
                    if (e.object == NetObject::Match)
                        clientPlug->HandleCall(e.message, e.payload);
                    else
                        clientPlug->HandleTransmitterFrame(e.object, e.message, e.payload);
                    break;
            }
        }
        if (!transport_) return;  // a call ended the connection
    }
    if (localPlayer) localPlayer->KeepAliveTick(now);
    if (clientPlug) clientPlug->Update(now);
    // Comes last, after the keep-alive and the plug have had their chance to write. The plug's
    // step may have stopped the client, hence the fresh test.
    if (transport_) transport_->Flush();
}

}  // namespace QuillonSpace
