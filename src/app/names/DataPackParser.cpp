/*
 * Sets the shared pack kind, then parses the stream into a local object that is dropped on return,
 * so the parse serves as a check.
 */
#include "app/names/DataPackParser.h"

#include "app/data/DataPackClasses.h"
#include "app/json/JsonFields.h"

#include <nlohmann/json.hpp>

#include <iterator>
#include <stdexcept>

void DataPackParser::ProcessNamePackData(std::istream& stream, DataPackType type) {
    dataPackType = type;
    if (type == DataPackType::Normal) {
        MaxNamePackClubDataID = 0;
        MaxNamePackPlayerDataID = 0;
    }
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) throw std::runtime_error("DataPackParser.ProcessNamePackData() - the pack cannot be read");
    DataPackClasses::Rootobject pack;
    try {
        // An empty stream yields empty text, which is not valid JSON, so parse throws and control
        // reaches the handler.
        GVX::Json::Read(nlohmann::json::parse(text), pack);
    } catch (const std::exception& e) {
        GVX::Json::Rethrow("name data pack", e);
    }
}
