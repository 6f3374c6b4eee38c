#pragma once

#include "platform/Storage.h"
#include "platform/local/DataFolder.h"

namespace platform {

/// Keeps each store as one JSON object in NAME.json. A store whose file is out of reach still
/// opens, and remembers its values for as long as it lives.
class JsonStorage final : public Storage {
public:
    explicit JsonStorage(DataFolder& folder) : folder_(folder) {}

    std::unique_ptr<Store> open(const std::string& name) override;

private:
    DataFolder& folder_;
};

} // namespace platform
