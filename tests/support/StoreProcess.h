#pragma once
// The local in-app store stand-in (apps/store, matchday-store) as a test
// needs it: a process of its own on loopback with its key pair in a fresh
// folder, the address it serves and the public key file a backend verifies
// its receipts with; stopped by the destructor.
//
//   StoreProcess store;
//   options.config["storePublicKey"] = store.publicKeyFile().string();
#include "support/ProgramProcess.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

class StoreProcess {
public:
    StoreProcess() {
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("matchday_store_standin_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        process_ = std::make_unique<ProgramProcess>("matchday-store", std::vector<std::string>{"--data", (folder_ / "keys").string()},
                                                    folder_ / "out.txt");
        address_ = process_->waitFor(std::regex("listening on (http://[0-9.]+:[0-9]+/)"))[1];
    }
    ~StoreProcess() {
        process_.reset();
        std::filesystem::remove_all(folder_);
    }
    StoreProcess(const StoreProcess&) = delete;
    StoreProcess& operator=(const StoreProcess&) = delete;

    // "http://127.0.0.1:PORT/".
    const std::string& address() const { return address_; }
    std::filesystem::path publicKeyFile() const { return folder_ / "keys" / "store.pub.pem"; }
    std::string output() const { return process_->output(); }

private:
    std::filesystem::path folder_;
    std::unique_ptr<ProgramProcess> process_;
    std::string address_;
};
