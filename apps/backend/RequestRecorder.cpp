#include "RequestRecorder.h"

#include "Base64Text.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace backend {

RequestRecorder::RequestRecorder(const std::filesystem::path& file) : out_(file, std::ios::app | std::ios::binary) {
    if (!out_) throw std::runtime_error("cannot write the request record " + file.string());
}

void RequestRecorder::record(const httplib::Request& request) {
    nlohmann::json headers = nlohmann::json::array();
    for (const auto& [name, value] : request.headers)
        if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT")
            headers.push_back({name, value});
    const nlohmann::json line = {{"method", request.method},
                                 {"target", request.target},
                                 {"headers", std::move(headers)},
                                 {"body", request.body},
                                 {"bodyBase64", base64(request.body)}};
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard<std::mutex> guard(lock_);
    out_ << text << '\n';
    out_.flush();
}

} // namespace backend
