FREQ x.
