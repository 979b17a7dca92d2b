// The calls into the page, which page_library.js passes on to web/*.js. Texts are UTF-8; one that is returned is the
// caller's to free, and null when there is none.
#pragma once

extern "C" {

int PageWidth();
int PageHeight();
bool PageHasKeyboard();
char* PageLanguage();
char* PageSeed();

char* PageContentPaths();               // One a line, sorted.
int PageContentSize(const char* path);  // Negative if there is no such file.
void PageCopyContent(const char* path, char* bytes);

char* PageLoadPreferences();                       // A JSON object of texts.
char* PageCommitPreferences(const char* changes);  // The same, with null to delete. Returns what went wrong.
char* PageReadFile(const char* name);
bool PageWriteFile(const char* name, const char* text);

int PageStartRequest(const char* url, int timeoutMilliseconds, int maxBytes);
char* PagePollRequest(int request);  // An HttpResponse as JSON, once.
void PageAbandonRequest(int request);

void PageUseAudio();  // Once OpenAL has a context: the page unlocks, suspends and resumes it.
void PageVibrate();
void PageKeepAwake();
void PageOpenLink(const char* url);
void PageAlert(const char* message);
void PageFail(const char* message);
}
