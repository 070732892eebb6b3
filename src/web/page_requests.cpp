#include "web/page_requests.h"

#include <utility>

#include "parts/parts_texts.h"

namespace torvik::web {
namespace {

void writeFailed(JsonWriter& json, const char* title, const char* text) {
    json.key("failed").beginObject();
    json.stringMember("title", title);
    json.stringMember("text", text);
    json.endObject();
}

}  // namespace

ViewHooks PageRequests::viewHooks() {
    // A download has no place to choose: its failure says to try again.
    return {[this](const std::string& text, const char* failedText) {
                pending_.push_back(CopyText{text, failedText});
            },
            [this](const SaveRequest& request) {
                pending_.push_back(Save{request, kSaveFailedTitle, kDownloadFailedText});
                return true;
            },
            false};
}

PartsHooks PageRequests::partsHooks(std::function<bool(const std::string& json)> store) {
    return {std::move(store),
            [this](const SaveRequest& request) {
                pending_.push_back(Save{request, parts::kExportFailedTitle, parts::kExportFailedText});
                return true;
            },
            [this] { pending_.push_back(Import{}); }};
}

void PageRequests::write(JsonWriter& json) const {
    for (const auto& pending : pending_) {
        json.beginObject();
        if (const auto* copy = std::get_if<CopyText>(&pending)) {
            json.stringMember("do", "copy");
            json.stringMember("text", copy->text);
            writeFailed(json, kCopyFailedTitle, copy->failedText);
        } else if (const auto* save = std::get_if<Save>(&pending)) {
            const SaveRequest& request = save->request;
            json.stringMember("do", "save");
            json.stringMember("name", request.kind.fileName);
            json.stringMember("type", request.kind.mediaType);
            json.stringMember("text", request.bytes);
            json.integerMember("pngScale", request.pngScale);
            json.integerMember("width", request.width);
            json.integerMember("height", request.height);
            writeFailed(json, save->failedTitle, save->failedText);
        } else {
            json.stringMember("do", "import");
        }
        json.endObject();
    }
}

}  // namespace torvik::web
