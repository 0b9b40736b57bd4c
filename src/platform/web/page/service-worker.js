// Keeps every file of the site, so the game starts and plays offline once it has been opened.
// The cache is named after the site's contents: a new build replaces it whole.
const SITE_FILES = 'files.json';

async function siteList() {
  const response = await fetch(SITE_FILES, { cache: 'no-store' });
  return response.json();
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const site = await siteList();
    const cache = await caches.open(site.version);
    await cache.addAll(['./', SITE_FILES, ...site.files.map((file) => file.path)]);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const site = await siteList().catch(() => null);
    if (site) {
      for (const name of await caches.keys()) if (name !== site.version) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The network first for the file list (so a new build is seen), the cache first for everything else.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  const path = url.pathname.endsWith('/') ? './' : url.pathname;
  if (path.endsWith('/' + SITE_FILES)) {
    event.respondWith(fetch(event.request).catch(() => caches.match(event.request)));
    return;
  }
  event.respondWith((async () => {
    const cached = await caches.match(event.request, { ignoreSearch: true });
    return cached || fetch(event.request);
  })());
});
