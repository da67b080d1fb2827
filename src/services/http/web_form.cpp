/*
 * Turns an ordered list of fields into the body of a POST and the content type that goes with it.
 * A single file in the list switches both from URL encoding to multipart. The boundary is not
 * stored but worked out from the values at each call, so ContentType and Encode agree as long as
 * no field is added between them. Secured uses both to wrap the whole form in a new one.
 */
#include "services/http/web_form.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/text/md5.h"
#include "core/text/url_escape.h"
#include "storage/prefs/convert_util.h"

namespace Tarvo {

WebForm& WebForm::AddField(std::string name, std::string value) {
    fields_.push_back({std::move(name), std::move(value)});
    return *this;
}

WebForm& WebForm::AddField(std::string name, int value) {
    return AddField(std::move(name), std::to_string(value));
}

WebForm& WebForm::AddFile(std::string name, std::string bytes, std::string fileName,
                          std::string mediaType) {
    fields_.push_back(
        {std::move(name), std::move(bytes), File{std::move(fileName), std::move(mediaType)}});
    return *this;
}

std::string WebForm::ContentType() const {
    return HasFile() ? "multipart/form-data; boundary=" + Boundary()
                     : "application/x-www-form-urlencoded";
}

std::string WebForm::Encode() const {
    if (HasFile()) return EncodeMultipart();
    std::string body;
    for (const Field& field : fields_) {
        // Even a field with an empty name and value leaves "=" in the body, so the separator is
        // written from the second field on.
        body += (body.empty() ? "" : "&") + EscapeUrl(field.name) + "=" + EscapeUrl(field.value);
    }
    return body;
}

WebForm WebForm::Secured() const {
    return WebForm()
        .AddField("_E", "1")
        .AddField("_H", ContentType())
        .AddField("_P", ConvertUtil::EncryptData(Encode(), {}, false));
}

bool WebForm::HasFile() const {
    return std::ranges::any_of(fields_, [](const Field& field) { return field.file.has_value(); });
}

// No value can hold the digest of all the values, and making one draws nothing from the game's
// chance.
std::string WebForm::Boundary() const {
    std::string digest;
    // For the values a and b this yields md5(md5(a) + b); names and file names do not enter.
    for (const Field& field : fields_) digest = Md5Hex(digest.append(field.value));
    return digest;
}

std::string WebForm::EncodeMultipart() const {
    const std::string boundary = Boundary();
    std::string body;
    for (const auto& [name, value, file] : fields_) {
        body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary,
                            EscapeUrl(name));
        if (file) {
            body += fmt::format("; filename=\"{}\"\r\nContent-Type: {}", EscapeUrl(file->name),
                                file->mediaType);
        }
        body += "\r\n\r\n" + value + "\r\n";
    }
    return body + "--" + boundary + "--\r\n";
}

}  // namespace Tarvo
