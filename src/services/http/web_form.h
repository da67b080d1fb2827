#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tarvo {

/// The fields of a POST, sent in the order in which they were added: URL-encoded or, once there is
/// a file among them, as a multipart body.
class WebForm {
public:
    WebForm& AddField(std::string name, std::string value);
    WebForm& AddField(std::string name, int value);
    WebForm& AddFile(std::string name, std::string bytes, std::string fileName,
                     std::string mediaType);

    std::string ContentType() const;
    std::string Encode() const;

    /// A form of the three fields "_E", "_H" and "_P" that carries this one enciphered.
    WebForm Secured() const;

private:
    struct File {
        std::string name;
        std::string mediaType;
    };

    struct Field {
        std::string name;
        std::string value;
        std::optional<File> file;
    };

    bool HasFile() const;
    std::string Boundary() const;
    std::string EncodeMultipart() const;

    std::vector<Field> fields_;
};

}  // namespace Tarvo
