#include "web/page_requests.h"

namespace torvik::web {

ViewHooks PageRequests::hooks() {
    return {[this](const std::string& text) { pending_.push_back(CopyText{text}); },
            [this](const SaveRequest& request) {
                pending_.push_back(request);
                return true;
            }};
}

void PageRequests::write(JsonWriter& json) const {
    for (const auto& request : pending_) {
        json.beginObject();
        if (const auto* copy = std::get_if<CopyText>(&request)) {
            json.stringMember("do", "copy");
            json.stringMember("text", copy->text);
        } else {
            const auto& save = std::get<SaveRequest>(request);
            json.stringMember("do", "save");
            json.stringMember("name", save.kind.fileName);
            json.stringMember("type", save.kind.mediaType);
            json.stringMember("text", save.bytes);
            json.integerMember("pngScale", save.pngScale);
            json.integerMember("width", save.width);
            json.integerMember("height", save.height);
            json.key("failed").beginObject();
            json.stringMember("title", kSaveFailedTitle);
            json.stringMember("text", kSaveFailedText);
            json.endObject();
        }
        json.endObject();
    }
}

}  // namespace torvik::web
