// The IP location look-up against a small HTTP server on 127.0.0.1: the request runs on its own
// thread and its result is taken in on the main thread, frame by frame. (HttpGet alone runs under
// ThreadSanitizer in threads/.)
#include <httplib.h>

#include <mutex>
#include <thread>

#include "ServicesFixture.h"
#include "player/ModuleRequest.h"
#include "services/PhoneLocation.h"

namespace services_test {
namespace {

// Serves /json from an httplib server on its own thread while the test's thread plays the game's
// main thread. A test sets the reply first, LookUp then starts a request and steps frames until
// the result is taken in, and the outcome is read from the player's moduleRequest record, isInit
// and GetMainLand.
class PhoneLocationTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Runs on a server thread, so status and body are read under the lock that Reply takes to
        // set them.
        server.Get("/json", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(replyMutex);
            res.status = status;
            res.set_content(body, "application/json");
        });
        // Takes a free port, so test processes running side by side do not collide. Binding before
        // the thread starts makes the port known by the time the endpoint is set.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serverThread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Has to come after ServicesTest::SetUp, whose reset puts the service settings back.
        UseEndpoint(port);
    }
    void TearDown() override {
        server.stop();
        // The refused-connection test has already joined the thread; joining it again would throw
        // std::system_error.
        if (serverThread.joinable()) serverThread.join();
        ServicesTest::TearDown();
    }
    static void UseEndpoint(int p) {
        // The endpoint ends in "/" while the server answers at /json, so the last part of the path
        // is added by the look-up itself.
        ServiceSettings::Mutable().geoLocationEndpoint = "http://127.0.0.1:" + std::to_string(p) + "/";
        ServiceSettings::Mutable().geoLocationTimeoutSeconds = 5;
    }
    // Runs one look-up to its end, stepping frames; the frame never waits for the network.
    static void LookUp() {
        PhoneLocation* loc = PhoneLocation::Inst();
        ASSERT_TRUE(loc->StartGeoLocation());
        EXPECT_FALSE(loc->StartGeoLocation()) << "one look-up at a time";
        // At 2 ms a round, 3000 rounds last at least 6 s, longer than the 5 s request time-out, so
        // a hanging request ends by its own time-out before the loop gives up.
        for (int i = 0; i < 3000 && loc->IsLookingUp(); ++i) {
            engine::World::Get().Step(engine::World::kFrameDelta);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(loc->IsLookingUp());
    }
    static int Saved() { return Data().moduleRequest->countryState; }

    httplib::Server server;
    std::thread serverThread;
    int port = 0;
    void Reply(int s, std::string b) {
        std::lock_guard<std::mutex> lock(replyMutex);
        status = s;
        body = std::move(b);
    }

    // Set before each look-up, read by the server's thread while it answers.
    std::mutex replyMutex;
    std::string body;
    int status = 200;
};

TEST_F(PhoneLocationTest, ReplyDecidesTheRegionWithTheDeviceLanguage) {
    struct Case {
        const char* body;
        SystemLanguage language;
        int region;
    };
    // Region 1 needs one match: the country name in any case, a code such as Cn, chn or 156, or a
    // device language of Chinese or ChineseSimplified. Germany with ChineseTraditional matches
    // none of these and gives 2.
    const Case cases[] = {
        {R"({"country": "China", "country_iso": "XX", "ip": "1.2.3.4"})", SystemLanguage::English, 1},
        {R"({"country": "CHINA", "country_iso": "XX"})", SystemLanguage::English, 1},
        {R"({"country": "Somewhere", "country_iso": "Cn"})", SystemLanguage::English, 1},
        {R"({"country": "Somewhere", "country_iso": "chn"})", SystemLanguage::English, 1},
        {R"({"country": "Somewhere", "country_iso": "156"})", SystemLanguage::English, 1},
        {R"({"country": "Germany", "country_iso": "DE"})", SystemLanguage::English, 2},
        {R"({"country": "Germany", "country_iso": "DE"})", SystemLanguage::ChineseSimplified, 1},
        {R"({"country": "Germany", "country_iso": "DE"})", SystemLanguage::Chinese, 1},
        {R"({"country": "Germany", "country_iso": "DE"})", SystemLanguage::ChineseTraditional, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        NewPlayer();
        // The PhoneLocation instance lives on through the loop; without this, the isInit check
        // below could pass on the previous case's success.
        PhoneLocation::Inst()->isInit = false;
        DeviceFacts::systemLanguage = c.language;
        Reply(200, c.body);
        engine::LogCapture log;
        LookUp();
        EXPECT_EQ(Saved(), c.region);
        EXPECT_TRUE(PhoneLocation::Inst()->isInit);
        EXPECT_EQ(PhoneLocation::Inst()->GetMainLand(), c.region);
        EXPECT_TRUE(log.Contains("Country: "));
    }
}

TEST_F(PhoneLocationTest, FailuresStoreNothingAndTheLanguageStillAnswers) {
    struct Case {
        const char* what;
        int status;
        const char* body;
        const char* log;  // empty: nothing logged
    };
    // The 503 reply carries a body that would otherwise be accepted, so the status must be looked
    // at before the body. A body of null parses but holds no record: it fails without a log line.
    const Case cases[] = {
        {"error status", 503, R"({"country": "China", "country_iso": "CN"})", "Error fetching IP: HTTP/1.1 503"},
        {"unparsable", 200, "<html>not json</html>", "解析IP失败："},
        {"missing country_iso", 200, R"({"country": "China"})", "解析IP失败："},
        {"missing country", 200, R"({"country_iso": "CN"})", "解析IP失败："},
        {"wrong type", 200, R"({"country": 7, "country_iso": "CN"})", "解析IP失败："},
        {"not an object", 200, "[1, 2]", "解析IP失败："},
        {"no record", 200, "null", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewPlayer();
        Data().moduleRequest->countryState = 1;  // an earlier run's answer
        PhoneLocation::Inst()->isInit = false;
        // The language answers 2 while the saved value is 1, so the 2 expected below shows which
        // of them was used.
        DeviceFacts::systemLanguage = SystemLanguage::English;
        Reply(c.status, c.body);
        engine::LogCapture log;
        LookUp();
        EXPECT_EQ(Saved(), 1);
        EXPECT_FALSE(PhoneLocation::Inst()->isInit);
        // Before a look-up succeeds in this run the saved answer is not used.
        EXPECT_EQ(PhoneLocation::Inst()->GetMainLand(), 2);
        if (*c.log) { EXPECT_TRUE(log.Contains(c.log)) << c.log; }
        EXPECT_FALSE(log.Contains("Country: "));
    }
}

TEST_F(PhoneLocationTest, RefusedConnectionLogsTheErrorText) {
    // The endpoint still names this port, but nothing listens on it any more, so the connection
    // itself fails.
    server.stop();
    serverThread.join();
    DeviceFacts::systemLanguage = SystemLanguage::ChineseSimplified;
    engine::LogCapture log;
    LookUp();
    EXPECT_TRUE(log.Contains("Error fetching IP: "));
    bool hasText = false;
    for (const auto& t : log.Texts())
        if (t.rfind("Error fetching IP: ", 0) == 0 && t.size() > std::string("Error fetching IP: ").size()) hasText = true;
    EXPECT_TRUE(hasText) << "the client's error text follows";
    EXPECT_EQ(Saved(), 0);
    // Nothing was stored, so the 1 comes from the device language alone.
    EXPECT_EQ(PhoneLocation::Inst()->GetMainLand(), 1);
}

TEST_F(PhoneLocationTest, ReplyTooLargeIsRefused) {
    // JSON allows leading blanks, so this body would parse and give region 1; its size of over 200
    // KiB is the one reason to refuse it.
    Reply(200, std::string(200 * 1024, ' ') + R"({"country": "China", "country_iso": "CN"})");
    engine::LogCapture log;
    LookUp();
    EXPECT_TRUE(log.Contains("Error fetching IP: reply larger than"));
    EXPECT_EQ(Saved(), 0);
}

}  // namespace
}  // namespace services_test
