#pragma once
// Where the settings file's writes are kept. On a desktop the file system keeps them as
// they are made; a page's files live in memory and must be handed on to the browser's
// keeping after each write. The backend chooses one when the run starts.
namespace bt::engine {

class SettingsDisk {
public:
    virtual ~SettingsDisk() = default;
    // A write of the settings file has reached the file system.
    virtual void written() = 0;
};

// The desktop's: the file system keeps every write.
class LocalDisk final : public SettingsDisk {
public:
    void written() override {}
};

}  // namespace bt::engine
