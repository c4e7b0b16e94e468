// The picture: a white background, a perspective camera in the files' units
// with a light that moves with it (the viewer's headlight), trackball
// controls, and frames drawn only when something changed.
import * as THREE from 'three';
import { TrackballControls } from 'three/examples/jsm/controls/TrackballControls.js';

// Lambert's diffuse term in three divides by pi: a light of intensity pi
// gives a face toward it its full colour, as in the viewer.
const headlightIntensity = Math.PI;
// The viewer turns the camera by a quarter degree a pixel of an 800-pixel
// window; the controls turn by a radian for half the window's width.
const rotateSpeed = (200 * Math.PI) / 180 / 2;

export class View {
  constructor(canvas) {
    this.canvas = canvas;
    this.renderer = new THREE.WebGLRenderer({ canvas, antialias: false });
    // The viewer's colours reach the screen unchanged.
    this.renderer.outputColorSpace = THREE.LinearSRGBColorSpace;
    this.renderer.setClearColor(0xffffff, 1);
    this.renderer.setPixelRatio(window.devicePixelRatio || 1);

    this.scene = new THREE.Scene();
    this.camera = new THREE.PerspectiveCamera(30, 1, 1, 1e5);
    const light = new THREE.DirectionalLight(0xffffff, headlightIntensity);
    light.position.set(0, 0, 1);
    light.target.position.set(0, 0, 0);
    this.camera.add(light, light.target);
    this.scene.add(this.camera);

    this.controls = new TrackballControls(this.camera, canvas);
    this.controls.staticMoving = true;
    this.controls.rotateSpeed = rotateSpeed;
    // As the viewer: the middle button moves the camera, the right one zooms.
    this.controls.mouseButtons = { LEFT: THREE.MOUSE.ROTATE, MIDDLE: THREE.MOUSE.PAN, RIGHT: THREE.MOUSE.DOLLY };
    // The letter keys are the page's.
    this.controls.keys = ['', '', ''];
    this.controls.addEventListener('change', () => this.invalidate());

    this.bounds = new THREE.Box3();
    this.dirty = true;
    this.frames = 0;
    this.onFrame = null;
    this.resize();
    window.addEventListener('resize', () => this.resize());
  }

  add(object) {
    this.scene.add(object);
    this.bounds.setFromObject(this.scene, true);
    this.invalidate();
  }

  resize() {
    const width = this.canvas.clientWidth || window.innerWidth;
    const height = this.canvas.clientHeight || window.innerHeight;
    this.renderer.setSize(width, height, false);
    this.camera.aspect = width / Math.max(height, 1);
    this.camera.updateProjectionMatrix();
    this.controls.handleResize();
    this.invalidate();
  }

  get aspect() {
    return this.camera.aspect;
  }

  // A camera as the scene description gives it: position, focal point,
  // view up and view angle (degrees, vertical).
  setCamera(c) {
    this.camera.position.set(...c.position);
    this.camera.up.set(...c.viewUp);
    this.controls.target.set(...c.focalPoint);
    this.camera.fov = c.viewAngle || 30;
    this.camera.lookAt(this.controls.target);
    this.camera.updateProjectionMatrix();
    this.invalidate();
  }

  invalidate() {
    this.dirty = true;
  }

  // As the viewer resets its clipping range: the near and far planes just
  // around everything there is.
  fitClippingRange() {
    if (this.bounds.isEmpty()) {
      return;
    }
    const sphere = this.bounds.getBoundingSphere(new THREE.Sphere());
    const forward = this.camera.getWorldDirection(new THREE.Vector3());
    const depth = sphere.center.clone().sub(this.camera.position).dot(forward);
    const far = Math.max(depth + sphere.radius * 1.01, 1);
    this.camera.near = Math.max(depth - sphere.radius * 1.01, far * 1e-3);
    this.camera.far = far;
    this.camera.updateProjectionMatrix();
  }

  start() {
    const frame = () => {
      this.controls.update();
      if (this.dirty) {
        this.dirty = false;
        this.fitClippingRange();
        this.renderer.render(this.scene, this.camera);
        ++this.frames;
        if (this.onFrame) {
          this.onFrame(this.frames);
        }
      }
      requestAnimationFrame(frame);
    };
    frame();
  }
}
