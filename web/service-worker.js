// The game's offline copy: every file of one build, kept together under the build's name,
// so a second visit starts with the network off. The build writes its name and files in.
// Every file but the page is named after its content, so a page only ever asks for its
// own build's files: a new build takes over at the next start of the page, and a page
// already open keeps the files it has.
'use strict';
var build = '@BUILD@';
var files = [/* @FILES@ */];  // the page ('./') first
var kept = 'blocktower-' + build;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(kept).then(function (cache) {
    return Promise.all(files.map(function (name) {
      return fetch(name, { cache: 'no-cache' }).then(function (response) {
        if (!response.ok) throw new Error(name + ': ' + response.status);
        return response;
      });
    })).then(function (responses) {
      // A site updated while this build's files were fetched is left for the next install.
      return responses[0].clone().text().then(function (page) {
        if (page.indexOf('content="' + build + '"') < 0) throw new Error('the page is of another build');
        return Promise.all(responses.map(function (response, i) { return cache.put(files[i], response); }));
      });
    });
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.indexOf('blocktower-') === 0 && name !== kept; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page's own address, whatever it asks for after it (?lang=, ?trace=), is the kept page.
var home = new URL('./', self.location).pathname;
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  var page = url.pathname === home || url.pathname === home + 'index.html';
  event.respondWith(caches.open(kept).then(function (cache) {
    return cache.match(page ? './' : request, { ignoreVary: true });
  }).then(function (found) {
    return found || fetch(request);
  }));
});
